#pragma once

#include <string>
#include <vector>

namespace kova { namespace system { namespace util {

// Path helpers on narrow text. The separator is the backslash; slashes are accepted as
// input by normalizeSeparators and everything built on it.

// Every run of slashes and backslashes becomes one backslash; a run at the end is dropped.
std::string normalizeSeparators(const std::string& path);
// The parts between separators; a leading separator gives an empty first part.
std::vector<std::string> splitPath(const std::string& path);
// Folds "." and "..": "a/b/../c" is a\c, "../a" keeps its "..", and ".." at the root of an
// absolute path (a leading separator or a drive such as c:) stays at the root.
std::string normalizePath(const std::string& path);
// The text before the last backslash; empty when there is none.
std::string dirName(const std::string& path);
// The text after the last backslash; the whole path when there is none.
std::string baseName(const std::string& path);
// The text after the last "." of the last part; empty when that part has no ".".
std::string fileExtension(const std::string& path);
// first, a backslash, second, with the separators normalised.
std::string joinPath(const std::string& first, const std::string& second);
// The parts joined with backslashes.
std::string joinPathParts(const std::vector<std::string>& parts);

}}} // namespace kova::system::util
