/*
 * Converts between Json::Value and the bytes of a body, with the jsoncpp settings written out key
 * by key, so that the listed ones do not hang on the library's defaults. writeBody asks
 * isEmptyBody first and serialises through compactText; parseBody reads into a local value and
 * hands it over after success.
 */
#include <kova/robot_platforms/detail/rest/json_body.h>

#include <json/reader.h>
#include <json/writer.h>

#include <exception>
#include <memory>
#include <string>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

namespace {

std::string compactText(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    // An empty indentation also removes the line breaks, and with YAML compatibility off no space
    // follows a colon: {"a":1}.
    builder["indentation"] = "";
    builder["commentStyle"] = "None";
    builder["enableYAMLCompatibility"] = false;
    builder["dropNullPlaceholders"] = false;
    builder["useSpecialFloats"] = false;
    builder["emitUTF8"] = false;
    // 17 significant digits are enough for a double to read back as exactly the same value.
    builder["precision"] = 17;
    builder["precisionType"] = "significant";
    return Json::writeString(builder, value);
}

std::unique_ptr<Json::CharReader> classicReader()
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    builder["allowComments"] = true;
    builder["allowTrailingCommas"] = false;
    builder["strictRoot"] = false;
    builder["allowDroppedNullPlaceholders"] = false;
    builder["allowNumericKeys"] = false;
    builder["allowSingleQuotes"] = false;
    builder["stackLimit"] = 1000;
    builder["failIfExtra"] = false;
    builder["rejectDupKeys"] = false;
    builder["allowSpecialFloats"] = false;
    builder["skipBom"] = false;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

} // namespace

bool isEmptyBody(const Json::Value& value)
{
    return value.isNull() || ((value.isArray() || value.isObject()) && value.empty());
}

std::vector<std::uint8_t> writeBody(const Json::Value& value)
{
    std::vector<std::uint8_t> bytes;
    if (isEmptyBody(value))
        return bytes;
    const std::string text = compactText(value);
    // The extra byte is for the newline, which then needs no second allocation.
    bytes.reserve(text.size() + 1);
    bytes.assign(text.begin(), text.end());
    bytes.push_back('\n');
    return bytes;
}

bool parseBody(const std::uint8_t* bytes, std::size_t size, Json::Value& value)
{
    const char* begin = reinterpret_cast<const char*>(bytes);
    Json::Value parsed;
    std::string errors;
    try {
        // The size is tested first, so the data pointer of an empty vector, which may be null,
        // does not reach the reader.
        if (size == 0 || !classicReader()->parse(begin, begin + size, &parsed, &errors))
            return false;
    } catch (const std::exception&) {
        // jsoncpp throws when the nesting exceeds its stack limit.
        return false;
    }
    // Swapping here, after the last way to fail, keeps the caller's value untouched on failure and
    // avoids a deep copy.
    value.swap(parsed);
    return true;
}

}}}} // namespace kova::robot_platforms::detail::rest
