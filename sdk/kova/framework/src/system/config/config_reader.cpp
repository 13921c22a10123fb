#include <kova/system/config/config_reader.h>

#include <cstdarg>

#include <kova/json/json_reading.h>
#include <kova/system/detail/library_globals.h>
#include <kova/system/util/logger.h>
#include <kova/system/util/units.h>

namespace kova { namespace system { namespace config {

namespace {

util::Logger& configLogger = system::detail::configLogger;

} // namespace

bool readValue(const Json::Value& node, float& out)
{
    if (node.isString()) {
        if (!util::units::parse(node.asString(), out))
            return reportConfigError(
                node, "Failed to parse numberic value: string cannot be parsed with uom subsystem");
        return true;
    }
    if (!json::isNumberOrBool(node))
        return reportConfigError(node, "Failed to parse numberic value: config node is not a number");
    out = json::narrowToFloat(json::readDouble(node));
    return true;
}

bool readField(const Json::Value& node, const std::string& key, float& out, float defaultValue)
{
    if (!node.isObject() && !node.isNull())
        return reportConfigError(node, "Failed to parse child `%s': config node is not a JSON object",
                                 key.c_str());
    if (json::hasMember(node, key.c_str()))
        return readValue(node[key], out);
    out = defaultValue;
    return true;
}

bool reportConfigError(const Json::Value& node, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    configLogger.warn(format, args);
    va_end(args);
    configLogger.warn("Config content: %s", node.toStyledString().c_str());
    return false;
}

bool reportConfigError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    configLogger.warn(format, args);
    va_end(args);
    return false;
}

}}} // namespace kova::system::config
