#pragma once

// The converter family: `toJson<T>` and `fromJson<T>` reach the JSON form of T through
// `JsonConverter<T>`, specialised once per convertible type (a type without a form does
// not compile). Readers follow the rules of json_reading.h and let their errors pass.

#include <kova/json/json_reading.h>

#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kova {
namespace core { class Line; class Location; }
namespace message { namespace depth_camera { struct FlattenDepthCameraScanPoint; } }
}

namespace kova { namespace json {

// Specialised with `static Json::Value toJson(const T&)` and `static T fromJson(const Json::Value&)`.
template <class T>
struct JsonConverter;

template <class T>
Json::Value toJson(const T& value)
{
    return JsonConverter<T>::toJson(value);
}

template <class T>
T fromJson(const Json::Value& value)
{
    return JsonConverter<T>::fromJson(value);
}

// Reads the member `key` of `object` (absent reads as null) with T's reader.
template <class T>
T readMember(const Json::Value& object, const char* key)
{
    return fromJson<T>(member(object, key));
}

// Declares the converter pair of a type whose converters are defined in a source file.
// Inside the definitions, call the family as kova::json::toJson / fromJson: the bare names
// find the members.
#define KOVA_JSON_CONVERTER(...)                                         \
    template <>                                                          \
    struct JsonConverter<__VA_ARGS__>                                    \
    {                                                                    \
        static Json::Value toJson(const __VA_ARGS__& value);             \
        static __VA_ARGS__ fromJson(const Json::Value& value);           \
    };

// The argument of a command that takes none: written as null.
struct NoArguments
{
};

template <>
struct JsonConverter<NoArguments>
{
    static Json::Value toJson(const NoArguments&) { return Json::Value(); }
};

template <>
struct JsonConverter<bool>
{
    static Json::Value toJson(bool value) { return Json::Value(value); }
    static bool fromJson(const Json::Value& value) { return readBool(value); }
};

template <>
struct JsonConverter<int>
{
    static Json::Value toJson(int value) { return Json::Value(value); }
    static int fromJson(const Json::Value& value) { return readInt(value); }
};

template <>
struct JsonConverter<std::uint32_t>
{
    static Json::Value toJson(std::uint32_t value) { return writeUnsigned(value); }
    static std::uint32_t fromJson(const Json::Value& value) { return readUnsigned(value); }
};

template <>
struct JsonConverter<float>
{
    static Json::Value toJson(float value) { return writeFloat(value); }
    static float fromJson(const Json::Value& value) { return readFloat(value); }
};

template <>
struct JsonConverter<double>
{
    static Json::Value toJson(double value) { return Json::Value(value); }
    static double fromJson(const Json::Value& value) { return readDouble(value); }
};

template <>
struct JsonConverter<std::string>
{
    static Json::Value toJson(const std::string& value) { return Json::Value(value); }
    static std::string fromJson(const Json::Value& value) { return readString(value); }
};

template <>
struct JsonConverter<Json::Value>
{
    static Json::Value toJson(const Json::Value& value) { return value; }
    static Json::Value fromJson(const Json::Value& value) { return value; }
};

// Signed 64-bit time stamps travel as the uint of their low 32 bits.
template <>
struct JsonConverter<std::int64_t>
{
    static Json::Value toJson(std::int64_t value) { return writeTimestamp(value); }
    static std::int64_t fromJson(const Json::Value& value) { return readTimestamp(value); }
};

// Enumerations that travel as integers: written as int, read with the int rule, no range check.
template <class E>
struct IntEnumConverter
{
    static Json::Value toJson(E value) { return Json::Value(static_cast<int>(value)); }
    static E fromJson(const Json::Value& value) { return static_cast<E>(readInt(value)); }
};

// Lists: an array of the elements' forms (an empty list is an empty array); read with the
// list rule. The vectors below with forms of their own are specialised separately.
template <class T>
struct JsonConverter<std::vector<T>>
{
    static Json::Value toJson(const std::vector<T>& values)
    {
        Json::Value result(Json::arrayValue);
        for (const T& value : values)
            result.append(kova::json::toJson<T>(value));
        return result;
    }

    static std::vector<T> fromJson(const Json::Value& value)
    {
        const Json::ArrayIndex size = listSize(value);
        std::vector<T> result;
        result.reserve(size);
        for (Json::ArrayIndex i = 0; i < size; ++i)
            result.push_back(kova::json::fromJson<T>(value[i]));
        return result;
    }
};

// String maps: an object of string members, null when empty; read from an object or null.
template <>
struct JsonConverter<std::map<std::string, std::string>>
{
    static Json::Value toJson(const std::map<std::string, std::string>& values);
    static std::map<std::string, std::string> fromJson(const Json::Value& value);
};

// Vectors with forms of their own (declared here so that no caller falls back to the
// list form by missing an include).
template <>
struct JsonConverter<std::vector<std::uint8_t>>
{
    // Byte block: the base64 text of an RLE block; an empty block is the empty string.
    static Json::Value toJson(const std::vector<std::uint8_t>& bytes);
    // Fails with std::invalid_argument("value") for anything but a valid block text.
    static std::vector<std::uint8_t> fromJson(const Json::Value& value);
};

template <>
struct JsonConverter<std::vector<core::Location>>
{
    // Point list: at most 2000 [x, y] pairs rounded to hundredths; empty is null.
    static Json::Value toJson(const std::vector<core::Location>& points);
    static std::vector<core::Location> fromJson(const Json::Value& value);
};

template <>
struct JsonConverter<std::vector<core::Line>>
{
    // One byte block of 20-byte line images; the reader takes the member "lines".
    static Json::Value toJson(const std::vector<core::Line>& lines);
    static std::vector<core::Line> fromJson(const Json::Value& value);
};

template <>
struct JsonConverter<std::vector<message::depth_camera::FlattenDepthCameraScanPoint>>
{
    // One byte block of 8-byte points.
    static Json::Value toJson(const std::vector<message::depth_camera::FlattenDepthCameraScanPoint>& points);
    static std::vector<message::depth_camera::FlattenDepthCameraScanPoint> fromJson(const Json::Value& value);
};

}} // namespace kova::json
