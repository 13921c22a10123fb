#pragma once

// A TCP client connected to a fake controller that answers every command of the motion
// features with a fixed result, and records the motion arguments it was given.

#include <kova/features/motion_planner/move_options.h>
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>

#include "support/connected_client.h"
#include "support/controller_records.h"

#include <json/value.h>

#include <string>
#include <vector>

namespace kova_test {

// The arguments of the last motion operation that reached the client.
struct RecordedMotion
{
    std::string operation; // "moveTo", "moveBy direction", "moveBy theta", "rotateTo", "rotate"
    std::vector<kova::core::Location> points;
    kova::features::motion_planner::MoveOptions options;
    double value = 0; // yaw of moveTo, direction, theta, or the rotation's yaw
};

// The TCP client, recording the motion operations before it sends them. Called on the
// test's thread only.
class RecordingClient : public kova::robot_platforms::detail::TessaroTcpClient
{
public:
    void moveTo(const std::vector<kova::core::Location>& points,
                const kova::features::motion_planner::MoveOptions& options, float yaw,
                Completion<kova::robot_platforms::detail::objects::MoveActionInfo> completion) override;
    void moveBy(const kova::core::Direction& direction, const kova::features::motion_planner::MoveOptions& options,
                Completion<kova::robot_platforms::detail::objects::MoveActionInfo> completion) override;
    void moveBy(float theta, const kova::features::motion_planner::MoveOptions& options,
                Completion<kova::robot_platforms::detail::objects::MoveActionInfo> completion) override;
    void rotateTo(const kova::core::Rotation& rotation, const kova::features::motion_planner::MoveOptions& options,
                  Completion<kova::robot_platforms::detail::objects::MoveActionInfo> completion) override;
    void rotate(const kova::core::Rotation& rotation, const kova::features::motion_planner::MoveOptions& options,
                Completion<kova::robot_platforms::detail::objects::MoveActionInfo> completion) override;

    RecordedMotion last;
};

class ControllerFixture : public ConnectedClientFixture<RecordingClient>
{
protected:
    // The id of every action record that the fake answers by default.
    static constexpr unsigned int kActionId = 42;

    void SetUp() override;
};

} // namespace kova_test
