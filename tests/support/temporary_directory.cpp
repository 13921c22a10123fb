#include "support/temporary_directory.h"

#include <boost/filesystem/operations.hpp>

namespace kova_test {

TemporaryDirectory::TemporaryDirectory()
{
    const boost::filesystem::path path =
        boost::filesystem::temp_directory_path() /
        boost::filesystem::unique_path("kova-test-%%%%-%%%%-%%%%-%%%%");
    boost::filesystem::create_directories(path);
    path_ = path.string();
}

TemporaryDirectory::~TemporaryDirectory()
{
    boost::system::error_code ignored;
    boost::filesystem::remove_all(path_, ignored);
}

} // namespace kova_test
