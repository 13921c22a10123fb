#include <kova/features/system_resource.h>
#include <kova/json/depth_camera_converters.h>
#include <kova/robot_platforms/detail/tessaro_system_resource_impl.h>

#include "depth_frames.h"
#include "feature_fixture.h"

#include <boost/make_shared.hpp>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using kova_test::depthFrame;
using kova::features::SystemResource;
using kova::message::depth_camera::DepthCameraFrame;
using kova::message::depth_camera::FlattenDepthCameraScanPoint;
using kova::robot_platforms::detail::TessaroSystemResourceImpl;
using Scan = std::vector<FlattenDepthCameraScanPoint>;

DepthCameraFrame row(float a, float b, float c)
{
    return depthFrame(3, 1, {a, b, c});
}

// The scan of three columns at 0.5, 0 and -0.5 radians with these raw depths.
Scan scanOf(float a, float b, float c)
{
    return {{a / std::cos(0.5f), 0.5f}, {b, 0.0f}, {c / std::cos(-0.5f), -0.5f}};
}

struct Step
{
    std::int64_t at; // milliseconds after the first frame
    DepthCameraFrame frame;
    const char* error = nullptr; // the exact text of the std::runtime_error it throws
};

struct PublishingCase
{
    const char* name;
    int sensorId;
    std::vector<Step> steps;
    std::vector<Scan> publications;
};

class DepthCameraPublishingTest : public kova_test::FeatureFixture
{
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        fake.respond([](const kova_test::FakeRequest&) {
            return std::vector<kova_test::FakeReply>{kova_test::FakeReply::result(kova_test::doneStatus())};
        });
    }

    std::int64_t now = 0;
};

TEST_F(DepthCameraPublishingTest, PairsWithin1000MsArePublishedAsFlattenedScans)
{
    const std::string mismatch = "frame_dimension_mismatch";
    const PublishingCase cases[] = {
        {"1000 ms apart publish once; a difference of 0.004 takes the newer value", 3,
         {{0, row(1.0f, 2.0f, 3.0f)}, {1000, row(1.004f, 2.0f, 3.0f)}}, {scanOf(1.004f, 2.0f, 3.0f)}},
        {"1001 ms apart the second frame replaces the first", 3,
         {{0, row(1.0f, 1.0f, 1.0f)}, {1001, row(2.0f, 2.0f, 2.0f)}, {1500, row(2.001f, 2.0f, 2.0f)}},
         {scanOf(2.001f, 2.0f, 2.0f)}},
        {"a third frame right after a publication is stored, a fourth publishes", 12,
         {{0, row(1.0f, 1.0f, 1.0f)}, {1, row(1.0f, 1.0f, 1.0f)}, {2, row(3.0f, 3.0f, 3.0f)},
          {3, row(3.0f, 3.0f, 3.0f)}},
         {scanOf(1.0f, 1.0f, 1.0f), scanOf(3.0f, 3.0f, 3.0f)}},
        {"a difference of 0.006 becomes 0 and drops out of the column", 3,
         {{0, depthFrame(1, 2, {1.0f, 2.0f})}, {5, depthFrame(1, 2, {1.006f, 2.0f})}},
         {{{2.0f / std::cos(0.5f), 0.5f}}}},
        {"a pixel below minDepth in the second frame keeps the first frame's value", 3,
         {{0, row(1.0f, 2.0f, 3.0f)}, {5, row(0.0f, 0.4f, 3.0f)}}, {scanOf(1.0f, 2.0f, 3.0f)}},
        {"a column without a valid value has distance 0", 3,
         {{0, row(0.0f, 2.0f, 6.0f)}, {5, row(0.0f, 2.0f, 6.0f)}}, {scanOf(0.0f, 2.0f, 0.0f)}},
        {"width 1 gives one point at maxAngle", 3,
         {{0, depthFrame(1, 2, {2.0f, 1.0f})}, {5, depthFrame(1, 2, {2.0f, 1.0f})}}, {{{1.0f / std::cos(0.5f), 0.5f}}}},
        {"width 0 publishes an empty scan", 3, {{0, depthFrame(0, 4, {})}, {5, depthFrame(0, 4, {})}}, {Scan()}},
        {"frames of different sizes are not merged; the stored frame stays", 3,
         {{0, row(1.0f, 1.0f, 1.0f)}, {5, depthFrame(1, 3, {1.0f, 1.0f, 1.0f}), mismatch.c_str()},
          {6, depthFrame(2, 1, {1.0f, 1.0f}), mismatch.c_str()}, {7, row(1.0f, 1.0f, 1.0f)}},
         {scanOf(1.0f, 1.0f, 1.0f)}},
        {"a frame whose sizes do not hold together is refused and not stored", 3,
         {{0, depthFrame(3, 1, {1.0f, 1.0f}), "invalid depth camera frame: width 3, height 1, 2 depths"},
          {5, depthFrame(-1, -1, {}), "invalid depth camera frame: width -1, height -1, 0 depths"},
          {6, row(2.0f, 2.0f, 2.0f)}, {7, row(2.0f, 2.0f, 2.0f)}},
         {scanOf(2.0f, 2.0f, 2.0f)}},
    };
    for (const PublishingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t start = 100000;
        SystemResource resource(boost::make_shared<TessaroSystemResourceImpl>(client, [this] { return now; }));
        const std::size_t before = fake.requests().size();
        for (const Step& step : c.steps) {
            now = start + step.at;
            try {
                resource.publishDepthCamFrame(c.sensorId, step.frame);
                EXPECT_EQ(nullptr, step.error) << "at " << step.at;
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(step.error ? step.error : "no error", e.what()) << "at " << step.at;
            }
        }
        const std::vector<kova_test::FakeRequest> sent = fake.requests();
        ASSERT_EQ(before + c.publications.size(), sent.size());
        for (std::size_t p = 0; p < c.publications.size(); ++p) {
            const kova_test::FakeRequest& request = sent[before + p];
            EXPECT_EQ("publishsensordata", request.command);
            EXPECT_EQ("sensors/" + std::to_string(c.sensorId) + "/flatten_depth_camera_scan",
                      request.args["topic"].asString());
            EXPECT_EQ("kova.message.deptch_camera.FlattenDepthCameraScan", request.args["datatype"].asString());
            const Scan& expected = c.publications[p];
            if (expected.empty()) {
                EXPECT_EQ(Json::Value(""), request.args["data"]);
            }
            const Scan points = kova::json::fromJson<Scan>(request.args["data"]);
            ASSERT_EQ(expected.size(), points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                EXPECT_FLOAT_EQ(expected[i].distance, points[i].distance) << "point " << i;
                EXPECT_FLOAT_EQ(expected[i].angle, points[i].angle) << "point " << i;
            }
        }
    }
}

TEST_F(DepthCameraPublishingTest, AFailedPublicationHasAlreadyEmptiedTheAccumulator)
{
    fake.answer("publishsensordata", kova_test::FakeReply::result(kova_test::refusal("operation_fail")));
    SystemResource resource(boost::make_shared<TessaroSystemResourceImpl>(client, [this] { return now; }));
    now = 5000;
    resource.publishDepthCamFrame(1, row(1.0f, 1.0f, 1.0f));
    EXPECT_ANY_THROW(resource.publishDepthCamFrame(1, row(1.0f, 1.0f, 1.0f)));
    resource.publishDepthCamFrame(1, row(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(1u, fake.requests().size()) << "the frame after the failure starts a new pair";
}

} // namespace
