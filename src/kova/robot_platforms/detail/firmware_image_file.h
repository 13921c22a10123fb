#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// Every byte of the file at `path` (an empty file gives an empty image). A file that
// cannot be opened or read to its end throws InvalidArgumentsException naming the path.
std::vector<std::uint8_t> readFirmwareImage(const std::string& path);

}}} // namespace kova::robot_platforms::detail
