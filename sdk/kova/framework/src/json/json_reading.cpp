#include <kova/json/json_reading.h>

#include <cmath>
#include <limits>

namespace kova { namespace json {

namespace {

const char* kindName(const Json::Value& value)
{
    switch (value.type()) {
    case Json::nullValue: return "null";
    case Json::intValue: return "int";
    case Json::uintValue: return "uint";
    case Json::realValue: return "real";
    case Json::stringValue: return "string";
    case Json::booleanValue: return "boolean";
    case Json::arrayValue: return "array";
    case Json::objectValue: return "object";
    }
    return "unknown";
}

[[noreturn]] void conversionError(const Json::Value& value, const char* target)
{
    throw JsonConversionError(std::string("cannot read a JSON ") + kindName(value) + " as " + target);
}

// Reads a number (or boolean) as an integer within [low, high]; reals truncate toward zero.
std::int64_t readInteger(const Json::Value& value, std::int64_t low, std::int64_t high, const char* target)
{
    switch (value.type()) {
    case Json::nullValue:
        return 0;
    case Json::booleanValue:
        return value.asBool() ? 1 : 0;
    case Json::intValue: {
        const Json::LargestInt n = value.asLargestInt();
        if (n < low || n > high)
            conversionError(value, target);
        return n;
    }
    case Json::uintValue: {
        const Json::LargestUInt n = value.asLargestUInt();
        if (n > static_cast<Json::LargestUInt>(high))
            conversionError(value, target);
        return static_cast<std::int64_t>(n);
    }
    case Json::realValue: {
        // The real itself must lie within [low, high] (so -0.5 is no unsigned). high + 1 is
        // a power of two, exact as a double: it bounds the 64-bit case, whose high is not.
        const double d = value.asDouble();
        if (!(d >= static_cast<double>(low) && d <= static_cast<double>(high)
              && d < static_cast<double>(high) + 1.0))
            conversionError(value, target);
        return static_cast<std::int64_t>(std::trunc(d));
    }
    default:
        conversionError(value, target);
    }
}

} // namespace

const Json::Value& member(const Json::Value& value, const char* key)
{
    if (value.isNull())
        return Json::Value::nullSingleton();
    if (!value.isObject())
        throw JsonTypeError(std::string("cannot look up \"") + key + "\" in a JSON " + kindName(value));
    const Json::Value* found = value.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : Json::Value::nullSingleton();
}

bool hasMember(const Json::Value& value, const char* key)
{
    if (value.isNull())
        return false;
    if (!value.isObject())
        throw JsonTypeError(std::string("cannot look up \"") + key + "\" in a JSON " + kindName(value));
    return value.isMember(key);
}

double readDouble(const Json::Value& value)
{
    switch (value.type()) {
    case Json::nullValue: return 0.0;
    case Json::booleanValue: return value.asBool() ? 1.0 : 0.0;
    case Json::intValue: return static_cast<double>(value.asLargestInt());
    case Json::uintValue: return static_cast<double>(value.asLargestUInt());
    case Json::realValue: return value.asDouble();
    default: conversionError(value, "double");
    }
}

float readFloat(const Json::Value& value) { return narrowToFloat(readDouble(value)); }

float narrowToFloat(double d)
{
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
        return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

int readInt(const Json::Value& value)
{
    return static_cast<int>(readInteger(value, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max(), "int"));
}

std::uint32_t readUnsigned(const Json::Value& value)
{
    return static_cast<std::uint32_t>(
        readInteger(value, 0, std::numeric_limits<std::uint32_t>::max(), "unsigned"));
}

bool readBool(const Json::Value& value)
{
    switch (value.type()) {
    case Json::nullValue: return false;
    case Json::booleanValue: return value.asBool();
    case Json::intValue: return value.asLargestInt() != 0;
    case Json::uintValue: return value.asLargestUInt() != 0;
    case Json::realValue: return value.asDouble() != 0.0;
    case Json::stringValue: return !value.asString().empty();
    case Json::arrayValue:
    case Json::objectValue: return !value.empty();
    }
    return false;
}

std::string readString(const Json::Value& value)
{
    switch (value.type()) {
    case Json::nullValue: return std::string();
    case Json::booleanValue: return value.asBool() ? "true" : "false";
    case Json::stringValue: return value.asString();
    default: conversionError(value, "string");
    }
}

std::int64_t readTimestamp(const Json::Value& value)
{
    return readInteger(value, 0, std::numeric_limits<std::int64_t>::max(), "time stamp");
}

bool isNumberOrBool(const Json::Value& value)
{
    return value.isNumeric() || value.isBool();
}

Json::ArrayIndex listSize(const Json::Value& value)
{
    if (value.isArray())
        return value.size();
    if (value.isObject() && !value.empty())
        throw JsonTypeError("cannot read a non-empty JSON object as a list");
    return 0;
}

Json::Value writeFloat(float value) { return Json::Value(static_cast<double>(value)); }

Json::Value writeUnsigned(std::uint32_t value) { return Json::Value(static_cast<Json::UInt>(value)); }

Json::Value writeTimestamp(std::int64_t value)
{
    return Json::Value(static_cast<Json::UInt>(static_cast<std::uint64_t>(value) & 0xFFFFFFFFu));
}

}} // namespace kova::json
