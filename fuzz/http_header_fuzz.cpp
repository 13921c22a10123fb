// Random header bytes into the response header-block splitting, appended in pieces whose
// sizes the input picks (one byte before each piece). A split block must give back exactly
// the bytes it was cut from, with no line end left inside its lines.
#include <kova/system/util/http_header_block.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string raw;
    std::string statusLine;
    std::vector<std::string> headerLines;
    std::size_t at = 0;
    while (at < size) {
        const std::size_t piece = std::min<std::size_t>(data[at] % 64 + 1, size - at - 1);
        ++at;
        raw.append(reinterpret_cast<const char*>(data + at), piece);
        at += piece;
        const std::string before = raw;
        if (!kova::system::util::splitHeaderBlock(raw, statusLine, headerLines)) {
            if (raw != before)
                __builtin_trap();
            continue;
        }
        std::string joined = statusLine + "\r\n";
        for (const std::string& line : headerLines) {
            if (line.empty() || line.find("\r\n") != std::string::npos)
                __builtin_trap();
            joined += line + "\r\n";
        }
        joined += "\r\n";
        if (!raw.empty() || joined != before || statusLine.find("\r\n") != std::string::npos)
            __builtin_trap();
    }
    return 0;
}
