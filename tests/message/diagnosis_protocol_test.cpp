#include <kova/system/util/diagnosis/diagnosis_protocol.h>

#include "support/json_text.h"

#include <boost/optional/optional_io.hpp>

#include <gtest/gtest.h>

namespace {

using namespace kova::system::util::diagnosis;
using kova::json::fromJson;
using kova::json::toJson;
using kova_test::compactJson;
using kova_test::parseJson;

TEST(DiagnosisProtocolTest, ReadTimeoutIsTakenOnlyFromAnIntAndWrittenOnlyWhenSet)
{
    const struct
    {
        const char* text;
        boost::optional<int> timeout;
    } cases[] = {{R"({"timeoutInMs":7})", 7},         {R"({"timeoutInMs":-7})", -7},
                 {R"({"timeoutInMs":7.0})", boost::none}, {R"({"timeoutInMs":"7"})", boost::none},
                 {R"({"timeoutInMs":4294967296})", boost::none}, {"{}", boost::none}};
    for (const auto& c : cases)
        EXPECT_EQ(c.timeout, fromJson<ReadRequest>(parseJson(c.text)).timeoutInMs) << c.text;

    ReadRequest request;
    request.subscriptionId = 3;
    request.readMultipleMessages = true;
    EXPECT_EQ(R"({"readMultipleMessages":true,"subscriptionId":3})", compactJson(toJson(request)));
    request.timeoutInMs = 0;
    EXPECT_EQ(R"({"readMultipleMessages":true,"subscriptionId":3,"timeoutInMs":0})", compactJson(toJson(request)));
}

TEST(DiagnosisProtocolTest, SubscribeRequestRoundTrips)
{
    const std::string text = R"({"options":{"qos":"exact_once","timeoutInSeconds":9},"topic":"log"})";
    EXPECT_EQ(text, compactJson(toJson(fromJson<SubscribeRequest>(parseJson(text)))));
    EXPECT_EQ(R"({"subscriptionId":4})", compactJson(toJson(fromJson<UnsubscribeRequest>(parseJson(R"({"subscriptionId":4})")))));
    EXPECT_EQ(4, fromJson<SubscribeResponse>(parseJson(R"({"subscriptionId":4})")).subscriptionId);
}

} // namespace
