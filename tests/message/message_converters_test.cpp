/*
 * Checks how subscription options and messages turn into JSON and back, including which exception
 * a malformed input raises. Texts are compared in compact form, so a changed, missing or
 * additional key shows up.
 */
#include <kova/json/message_converters.h>

#include "support/json_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace kova::message;
using kova::json::fromJson;
using kova::json::toJson;
using kova_test::compactJson;
using kova_test::parseJson;

TEST(MessageConvertersTest, QosTravelsAsItsText)
{
    const struct
    {
        SubscriptionQos qos;
        const char* text;
    } cases[] = {{at_most_once, "at_most_once"}, {at_least_once, "at_least_once"}, {exact_once, "exact_once"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, toJson(c.qos).asString());
        EXPECT_EQ(c.qos, fromJson<SubscriptionQos>(Json::Value(c.text)));
    }
}

TEST(MessageConvertersTest, InvalidQosFailsBothWays)
{
    const char* const invalid[] = {"\"AT_MOST_ONCE\"", "\"\"", "0", "null", "[\"exact_once\"]"};
    // Wrong case, an empty text, a number, null and an array around a valid text must all fail
    // with the same message, not with a JSON type error.
    for (const char* text : invalid) {
        try {
            fromJson<SubscriptionQos>(parseJson(text));
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ("Invalid argument for qos", error.what()) << text;
        }
    }
    EXPECT_THROW(toJson(static_cast<SubscriptionQos>(3)), std::invalid_argument);
}

TEST(MessageConvertersTest, OptionsNeedAQos)
{
    const std::string text = R"({"qos":"exact_once","timeoutInSeconds":12})";
    const SubscriptionOptions options = fromJson<SubscriptionOptions>(parseJson(text));
    EXPECT_EQ(exact_once, options.qos);
    EXPECT_EQ(12, options.timeoutInSeconds);
    EXPECT_EQ(text, compactJson(toJson(options)));

    // The time-out may be left out and then reads as 0, while a missing qos is an error.
    EXPECT_EQ(0, fromJson<SubscriptionOptions>(parseJson(R"({"qos":"at_most_once"})")).timeoutInSeconds);
    EXPECT_THROW(fromJson<SubscriptionOptions>(parseJson(R"({"timeoutInSeconds":12})")), std::invalid_argument);
    // Null fails like an object without a qos; an array fails earlier, as the wrong JSON type.
    EXPECT_THROW(fromJson<SubscriptionOptions>(parseJson("null")), std::invalid_argument);
    EXPECT_THROW(fromJson<SubscriptionOptions>(parseJson("[1]")), kova::json::JsonTypeError);
}

TEST(MessageConvertersTest, MessageCarriesLow32BitsOfItsTimestamp)
{
    Message<std::string> message;
    // 2^32 + 5 is 4294967301, whose low 32 bits are 5.
    message.timestamp = (std::int64_t(1) << 32) + 5;
    message.payload = "p";
    EXPECT_EQ(R"({"payload":"p","timestamp":5})", compactJson(toJson(message)));
}

} // namespace
