// Random text into the unit parser, the configuration readers and the path helpers: none
// may crash, the readers must agree with the parser, and normalising twice changes nothing.
#include <kova/system/config/config_reader.h>
#include <kova/system/config/noise_threshold_config.h>
#include <kova/system/util/path_utils.h>
#include <kova/system/util/units.h>

#include "fuzz_support.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace units = kova::system::util::units;
namespace config = kova::system::config;
namespace util = kova::system::util;

using kova_fuzz::check;

bool sameFloat(float a, float b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

void checkUnits(const std::string& text)
{
    float parsed = 0;
    const bool ok = units::parse(text, parsed);
    std::string number;
    std::vector<units::Unit> multiple;
    std::vector<units::Unit> divide;
    if (ok)
        check(units::tokenize(text, number, multiple, divide));

    float read = 0;
    check(config::readValue(Json::Value(text), read) == ok);
    if (ok)
        check(sameFloat(read, parsed));
}

void checkJson(const std::string& text)
{
    Json::Value node;
    if (!kova_fuzz::parseJson(text.data(), text.data() + text.size(), node))
        return;
    config::NoiseThresholdConfig record;
    record.noiseThreshold = 3;
    if (!config::readNoiseThreshold(node, record))
        check(record.noiseThreshold == 3);
}

void checkPaths(const std::string& text)
{
    const std::string separators = util::normalizeSeparators(text);
    check(util::normalizeSeparators(separators) == separators);
    const std::string normalized = util::normalizePath(text);
    check(util::normalizePath(normalized) == normalized);
    // The root alone splits into one empty part, which joins to the empty text.
    check(separators == "\\" || util::joinPathParts(util::splitPath(separators)) == separators);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkUnits(text);
    checkJson(text);
    checkPaths(text);
    return 0;
}
