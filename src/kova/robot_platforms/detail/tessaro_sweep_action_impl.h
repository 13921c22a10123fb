#pragma once

#include <kova/actions/detail/sweep_move_action_impl.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>
#include <kova/robot_platforms/detail/tessaro_move_action_impl.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// A sweep on the controller: the operations of a move action go to the inner move action;
// the sweep's own requests send the inner action's id, and its map requests map kind 10.
class TessaroSweepActionImpl : public kova::actions::detail::SweepMoveActionImpl
{
public:
    TessaroSweepActionImpl(boost::shared_ptr<TessaroAsyncClient> client, std::uint32_t actionId,
                           const std::string& actionName);
    ~TessaroSweepActionImpl() override;

    kova::core::ActionStatus getStatus() override;
    std::string getStage() override;
    float getFloatValue() override;
    void cancel() override;
    kova::core::ActionStatus waitUntilDone() override;
    bool isEmpty() override;
    std::uint32_t getActionId() override;
    std::string getActionName() override;
    std::string getReason() override;

    kova::features::motion_planner::Path getRemainingPath() override;
    kova::features::motion_planner::Path getRemainingMilestones() override;
    int getRuntime() override;

    void pause() override;
    void resume() override;
    // The bitmap map alone, without a request.
    std::vector<kova::features::location_provider::MapType> getAvailableMaps() override;
    kova::features::location_provider::Map getMap(kova::features::location_provider::MapType type,
                                                  kova::core::Rectangle area) override;
    kova::core::Rectangle getKnownArea(kova::features::location_provider::MapType type) override;
    int getSweepTime() override;
    float getSweepArea() override;

private:
    const boost::shared_ptr<TessaroAsyncClient> client_;
    TessaroMoveActionImpl inner_;
};

}}} // namespace kova::robot_platforms::detail
