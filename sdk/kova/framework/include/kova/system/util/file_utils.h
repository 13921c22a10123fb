#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kova { namespace system { namespace util {

// File functions. Paths may use backslashes or slashes as separators (see path_utils.h).
// Failures are reported by the result; only tempDirectory, createDirectories, isFile and
// isDirectory throw boost::filesystem::filesystem_error (for status errors other than
// "not found").

bool isFile(const std::string& path);
bool isDirectory(const std::string& path);
// Creates the directory; with `recursive`, missing parents first.
bool createDirectories(const std::string& path, bool recursive);
// The names of the directory's entries; false when listing failed part-way.
bool listDirectory(const std::string& path, std::vector<std::string>& names);

// Copies a file, replacing an existing destination. Refused (false) when both name the
// same file, however they are spelt.
bool copyFile(const std::string& source, const std::string& destination);
// Moves a file or directory; never replaces an existing destination. Two spellings of one
// path give true with nothing done.
bool moveFile(const std::string& source, const std::string& destination);
// Deletes a file (not a directory).
bool deleteFile(const std::string& path);

// Opens a file with a wide path and mode (as fopen); null on failure.
std::FILE* openFile(const std::wstring& path, const std::wstring& mode);
std::string tempDirectory();
// The size in bytes; -1 when the file cannot be opened or its size does not fit an int.
int fileSize(const std::string& path);

// The file's text up to its first zero byte; empty when it cannot be read.
std::string readTextFile(const std::string& path);
// The file's lines, without carriage returns; a final line feed ends the last line.
std::vector<std::string> readLines(const std::string& path);
// Replaces the file with `text`; true when all of it was written.
bool writeTextFile(const std::string& path, const std::string& text);
// The file's bytes; empty when it cannot be read.
std::vector<std::uint8_t> readBinaryFile(const std::string& path);
// Replaces the file with the bytes; true when all of them were written.
bool writeBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool writeBinaryFile(const std::string& path, const void* data, std::size_t length);

}}} // namespace kova::system::util
