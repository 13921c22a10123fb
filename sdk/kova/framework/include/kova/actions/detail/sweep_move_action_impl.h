#pragma once

#include <kova/actions/detail/move_action_impl.h>
#include <kova/core/rectangle.h>
#include <kova/features/location_provider/map.h>
#include <kova/features/location_provider/map_type.h>

#include <vector>

namespace kova { namespace actions { namespace detail {

// A sweep: a motion action that can be paused and resumed and reports its sweep map.
class SweepMoveActionImpl : public MoveActionImpl
{
public:
    SweepMoveActionImpl();
    ~SweepMoveActionImpl() override;

    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual std::vector<features::location_provider::MapType> getAvailableMaps() = 0;
    virtual features::location_provider::Map getMap(features::location_provider::MapType type,
                                                    core::Rectangle area) = 0;
    virtual core::Rectangle getKnownArea(features::location_provider::MapType type) = 0;
    virtual int getSweepTime() = 0;
    virtual float getSweepArea() = 0;
};

}}} // namespace kova::actions::detail
