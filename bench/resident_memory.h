// Resident memory of the process, read from /proc/self/status.
#pragma once

#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

namespace kova_bench {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline double statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            double kilobytes = 0;
            value >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

inline double residentBytes() { return statusBytes("VmRSS"); }

// The peak resident memory since the last resetPeak.
inline double peakResidentBytes() { return statusBytes("VmHWM"); }

// Hands back what earlier runs freed and restarts the kernel's record of the peak resident
// memory at the current figure, which it returns; 0 when the record cannot be restarted.
inline double resetPeak()
{
    malloc_trim(0);
    if (!(std::ofstream("/proc/self/clear_refs") << "5"))
        return 0;
    return residentBytes();
}

} // namespace kova_bench
