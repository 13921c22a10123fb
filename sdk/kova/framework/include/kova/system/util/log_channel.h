#pragma once

#include <string>
#include <vector>

namespace kova { namespace system { namespace util {

// True when `channel` equals `pattern` or begins with `pattern` followed by ".":
// the pattern a.b matches a.b and a.b.c, not a.bc. Byte-wise and case-sensitive.
bool channelMatches(const std::string& channel, const std::string& pattern);

// True when `channel` matches any entry of `patterns`.
bool channelMatchesAny(const std::string& channel, const std::vector<std::string>& patterns);

}}} // namespace kova::system::util
