#include <kova/features/impact_sensor.h>
#include <kova/features/statistics_provider.h>
#include <kova/robot_platforms/detail/tessaro_impact_sensor_impl.h>
#include <kova/robot_platforms/detail/tessaro_statistics_provider_impl.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include "feature_fixture.h"
#include "support/json_text.h"

#include <boost/make_shared.hpp>

#include <functional>

namespace {

using kova::features::ImpactSensor;
using kova::features::StatisticsProvider;
using kova::robot_platforms::detail::TessaroImpactSensorImpl;
using kova::robot_platforms::detail::TessaroStatisticsProviderImpl;
using kova_test::FakeReply;
using kova_test::parseJson;
using kova_test::refusal;
namespace is = kova::features::impact_sensor;

class ImpactSensorTest : public kova_test::FeatureFixture
{
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        sensor = ImpactSensor(boost::make_shared<TessaroImpactSensorImpl>(client));
    }

    ImpactSensor sensor;
};

TEST_F(ImpactSensorTest, EveryOperationSendsItsCommandAndFillsItsOutParameter)
{
    const Json::Value valueList = parseJson(R"([{"time":5,"value":0.5},{"time":6,"value":1}])");
    expectRows({
        {"getSensors", "getsensors", parseJson(R"([{"id":1,"type":0},{"id":2,"type":1,"refreshFreq":10}])"),
         [&] {
             std::vector<is::ImpactSensorInfo> sensors;
             EXPECT_TRUE(sensor.getSensors(sensors));
             ASSERT_EQ(2u, sensors.size());
             EXPECT_EQ(2, sensors[1].id);
             EXPECT_EQ(10.0f, sensors[1].refreshFreq);
         },
         Json::Value()},
        {"getSensorValues of chosen sensors", "getsensorvaluesbyid", valueList,
         [&] {
             std::vector<is::ImpactSensorValue> values;
             EXPECT_TRUE(sensor.getSensorValues({3, -1}, values));
             ASSERT_EQ(2u, values.size());
             EXPECT_EQ(6u, values[1].time);
             EXPECT_EQ(1.0f, values[1].value);
         },
         parseJson(R"({"sensors":[3,-1]})")},
        {"getSensorValues with no ids still asks", "getsensorvaluesbyid", parseJson("[]"),
         [&] {
             std::vector<is::ImpactSensorValue> values(2);
             EXPECT_TRUE(sensor.getSensorValues(std::vector<int>(), values));
             EXPECT_TRUE(values.empty());
         },
         parseJson(R"({"sensors":[]})")},
        {"getSensorValues of every sensor", "getsensorvalues", parseJson(R"({"3":{"time":5,"value":0.5}})"),
         [&] {
             std::map<int, is::ImpactSensorValue> values;
             EXPECT_TRUE(sensor.getSensorValues(values));
             ASSERT_EQ(1u, values.size());
             EXPECT_EQ(5u, values.at(3).time);
         },
         Json::Value()},
        {"getSensorValue", "getsensorvalue", parseJson(R"({"time":7,"value":-0.25})"),
         [&] {
             is::ImpactSensorValue value;
             EXPECT_TRUE(sensor.getSensorValue(3, value));
             EXPECT_EQ(7u, value.time);
             EXPECT_EQ(-0.25f, value.value);
         },
         parseJson(R"({"sensorId":3})")},
    });
}

TEST_F(ImpactSensorTest, OnlyARefusedSelectionIsFalseAndLeavesTheOutParameterAlone)
{
    const is::ImpactSensorValue before{9, 4.5f};
    fake.answer("getsensorvaluesbyid", FakeReply::result(refusal("invalid_arguments")));
    std::vector<is::ImpactSensorValue> values(1, before);
    EXPECT_FALSE(sensor.getSensorValues({99}, values));
    ASSERT_EQ(1u, values.size());
    EXPECT_EQ(9u, values[0].time);

    fake.answer("getsensorvalue", FakeReply::result(refusal("invalid_arguments")));
    is::ImpactSensorValue value = before;
    EXPECT_FALSE(sensor.getSensorValue(99, value));
    EXPECT_EQ(9u, value.time);
    EXPECT_EQ(4.5f, value.value);

    const struct {
        const char* command;
        const char* status;
        std::function<void()> call;
    } passing[] = {
        {"getsensorvalue", "operation_fail", [&] { sensor.getSensorValue(1, value); }},
        {"getsensorvaluesbyid", "unsupported_command", [&] { sensor.getSensorValues({1}, values); }},
        {"getsensors", "invalid_arguments", [&] { std::vector<is::ImpactSensorInfo> s; sensor.getSensors(s); }},
        {"getsensorvalues", "invalid_arguments", [&] { std::map<int, is::ImpactSensorValue> m; sensor.getSensorValues(m); }},
    };
    for (const auto& p : passing) {
        SCOPED_TRACE(p.command);
        fake.answer(p.command, FakeReply::result(refusal(p.status)));
        EXPECT_THROW(p.call(), kova::system::detail::ExceptionBase);
    }
}

using StatisticsProviderTest = kova_test::FeatureFixture;

TEST_F(StatisticsProviderTest, StatisticsAreTheRepliesConvertedByTheJsonLibrary)
{
    const StatisticsProvider statistics(boost::make_shared<TessaroStatisticsProviderImpl>(client));
    expectRows({
        {"a real statistic", "getstatistics", Json::Value(12.5),
         [&] { EXPECT_EQ(12.5f, statistics.getStatisticFloat()); }, parseJson(R"({"option":1})")},
        {"an integer statistic", "getstatistics", Json::Value(7),
         [&] { EXPECT_EQ(7, statistics.getStatisticInt()); }, parseJson(R"({"option":0})")},
        {"a text is no integer", "getstatistics", Json::Value("many"),
         [&] { EXPECT_THROW(statistics.getStatisticInt(), Json::LogicError); }, parseJson(R"({"option":0})")},
        {"a text is no real", "getstatistics", Json::Value("many"),
         [&] { EXPECT_THROW(statistics.getStatisticFloat(), Json::LogicError); }, parseJson(R"({"option":1})")},
    });
}

} // namespace
