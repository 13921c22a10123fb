#pragma once

#include <kova/actions/detail/sweep_move_action_impl.h>
#include <kova/actions/move_action.h>
#include <kova/core/rectangle.h>
#include <kova/features/location_provider/map.h>
#include <kova/features/location_provider/map_type.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace kova { namespace actions {

// Handle of a sweep action; copies share the implementation.
class SweepMoveAction : public MoveAction
{
public:
    SweepMoveAction();
    explicit SweepMoveAction(const boost::shared_ptr<detail::SweepMoveActionImpl>& impl);
    SweepMoveAction(const SweepMoveAction& other);
    SweepMoveAction& operator=(const SweepMoveAction& other);
    ~SweepMoveAction();

    // `action` as a sweep action; empty when it is empty or no sweep action. Never throws.
    static SweepMoveAction fromAction(const core::Action& action);

    void pause() const;
    void resume() const;
    std::string getStage() const;
    std::vector<features::location_provider::MapType> getAvailableMaps() const;
    features::location_provider::Map getMap(features::location_provider::MapType type,
                                            const core::Rectangle& area) const;
    core::Rectangle getKnownArea(features::location_provider::MapType type) const;
    int getSweepTime() const;
    float getSweepArea() const;
};

}} // namespace kova::actions
