#pragma once

#include <string>
#include <vector>

namespace kova { namespace system { namespace util {

// Splits a response's header block once the raw header text holds all of it: when `raw` is
// at least four bytes long and its first CR LF CR LF ends exactly at its end, its first line
// becomes the status line and every following line up to the empty one a header line (each
// without its CR LF); both replace what an earlier block of the same response left there
// (an interim "100 Continue" block, say), and `raw` is emptied for the next block. Anything
// else leaves all three as they are. Returns whether a block was split.
bool splitHeaderBlock(std::string& raw, std::string& statusLine, std::vector<std::string>& headerLines);

}}} // namespace kova::system::util
