#include <kova/system/util/http_header_block.h>

namespace kova { namespace system { namespace util {

namespace {

const char kLineEnd[] = "\r\n";
const char kBlockEnd[] = "\r\n\r\n";

} // namespace

bool splitHeaderBlock(std::string& raw, std::string& statusLine, std::vector<std::string>& headerLines)
{
    const std::size_t blockEndSize = sizeof(kBlockEnd) - 1;
    // The end is checked first: most calls add a header line, which cannot end a block.
    if (raw.size() < blockEndSize || raw.compare(raw.size() - blockEndSize, blockEndSize, kBlockEnd) != 0 ||
        raw.find(kBlockEnd) != raw.size() - blockEndSize)
        return false;
    std::size_t lineEnd = raw.find(kLineEnd);
    statusLine.assign(raw, 0, lineEnd);
    headerLines.clear();
    for (std::size_t at = lineEnd + 2; (lineEnd = raw.find(kLineEnd, at)) != at; at = lineEnd + 2)
        headerLines.push_back(raw.substr(at, lineEnd - at));
    raw.clear();
    return true;
}

}}} // namespace kova::system::util
