/*
 * Converts between JSON text and Json::Value with a jsoncpp reader or writer built anew in each
 * call, so calls share no state.
 */
#include "support/json_text.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>
#include <stdexcept>

namespace kova_test {

Json::Value parseJson(const std::string& text)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        throw std::runtime_error("bad JSON in test: " + errors);
    return value;
}

std::string compactJson(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    // An empty indentation drops line breaks and padding alike: an object prints as {"a":1}.
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

} // namespace kova_test
