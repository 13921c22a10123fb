#pragma once

// Helpers shared by the fuzz targets.

#include <json/reader.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace kova_fuzz {

// A broken property: ends the run so that the fuzzer keeps the input.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Silences std::cerr for the rest of the run (decodeBase64 prints its diagnostics there).
inline void quietStandardError()
{
    static const bool quiet = [] {
        std::cerr.setstate(std::ios::failbit);
        return true;
    }();
    (void)quiet;
}

// Reads the JSON text [begin, end) into `value`; false when it is no JSON.
inline bool parseJson(const char* begin, const char* end, Json::Value& value)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(begin, end, &value, &errors);
}

} // namespace kova_fuzz
