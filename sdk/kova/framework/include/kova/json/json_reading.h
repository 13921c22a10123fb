#pragma once

// The library's lenient JSON reading rules, over jsoncpp:
// - an absent key or a null value reads as 0, false or the empty text;
// - looking a key up in a value that is neither an object nor null is a JsonTypeError;
// - a scalar of an incompatible kind (or out of the target's range) is a JsonConversionError.
// Both errors are std::runtime_error. Writers: floats widen to double, time stamps travel
// as the uint of their low 32 bits.

#include <json/value.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kova { namespace json {

// A member looked up in a value that is neither an object nor null, or a list read from a
// non-empty object.
class JsonTypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A scalar read from a value of an incompatible kind, or one outside the target's range.
class JsonConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The member `key` of an object; null when it is absent or `value` is null.
const Json::Value& member(const Json::Value& value, const char* key);
// True when `value` is an object holding `key` (whatever its value); false for null.
bool hasMember(const Json::Value& value, const char* key);

// Scalar rules. null: 0 / false / empty; booleans read as 1 or 0 as numbers.
double readDouble(const Json::Value& value);
float readFloat(const Json::Value& value);                   // rounded; beyond range: infinity
int readInt(const Json::Value& value);                       // reals truncate toward zero
std::uint32_t readUnsigned(const Json::Value& value);        // negative is an error
bool readBool(const Json::Value& value);                     // true unless 0 or empty
std::string readString(const Json::Value& value);           // booleans as "true"/"false"
std::int64_t readTimestamp(const Json::Value& value);        // unsigned rule, 64 bits wide

// A double narrowed to float: rounded, and infinity beyond the float range.
float narrowToFloat(double value);

// True for int, uint, real and boolean values.
bool isNumberOrBool(const Json::Value& value);

// Number of elements a list reader takes from `value`: an array's size, 0 for null and
// scalars and an empty object; a non-empty object is a JsonTypeError.
Json::ArrayIndex listSize(const Json::Value& value);

Json::Value writeFloat(float value);
Json::Value writeUnsigned(std::uint32_t value);
Json::Value writeTimestamp(std::int64_t value);

}} // namespace kova::json
