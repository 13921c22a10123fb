#include <kova/system/util/path_utils.h>

#include <kova/system/util/string_utils.h>

namespace kova { namespace system { namespace util {

namespace {

const char separator = '\\';

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

// The first part of an absolute path: empty (a leading separator) or a drive such as c:.
bool isRootPart(const std::string& part)
{
    return part.empty() || (part.size() == 2 && part[1] == ':');
}

} // namespace

std::string normalizeSeparators(const std::string& path)
{
    std::string result;
    result.reserve(path.size());
    bool inRun = false;
    for (char c : path) {
        if (isSeparator(c)) {
            inRun = true;
            continue;
        }
        if (inRun)
            result += separator;
        inRun = false;
        result += c;
    }
    if (inRun && result.empty())
        result += separator;
    return result;
}

std::vector<std::string> splitPath(const std::string& path)
{
    return split(normalizeSeparators(path), separator, 0, false);
}

std::string normalizePath(const std::string& path)
{
    std::vector<std::string> output;
    for (const std::string& part : splitPath(path)) {
        if (part == ".")
            continue;
        if (part != "..") {
            output.push_back(part);
        } else if (output.empty() || output.back() == "..") {
            output.push_back(part);
        } else if (output.size() == 1 && isRootPart(output.front())) {
            continue;
        } else {
            output.pop_back();
        }
    }
    if (output.size() == 1 && output.front().empty())
        return std::string(1, separator);
    return joinPathParts(output);
}

std::string dirName(const std::string& path)
{
    const std::string::size_type last = path.rfind(separator);
    return last == std::string::npos ? std::string() : path.substr(0, last);
}

std::string baseName(const std::string& path)
{
    const std::string::size_type last = path.rfind(separator);
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string fileExtension(const std::string& path)
{
    const std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    const std::string::size_type last = path.rfind(separator);
    if (last != std::string::npos && dot < last)
        return std::string();
    return path.substr(dot + 1);
}

std::string joinPath(const std::string& first, const std::string& second)
{
    return normalizeSeparators(first + separator + second);
}

std::string joinPathParts(const std::vector<std::string>& parts)
{
    return join(parts, separator);
}

}}} // namespace kova::system::util
