#include <kova/actions/sweep_move_action.h>

#include <kova/system/detail/require_impl.h>

#include <boost/pointer_cast.hpp>

namespace kova { namespace actions {

namespace {

boost::shared_ptr<detail::SweepMoveActionImpl> require(const boost::shared_ptr<core::detail::ActionImpl>& impl,
                                                       const char* operation)
{
    return system::detail::requireImpl<detail::SweepMoveActionImpl>(impl, "SweepMoveAction", operation);
}

} // namespace

namespace detail {

SweepMoveActionImpl::SweepMoveActionImpl() = default;
SweepMoveActionImpl::~SweepMoveActionImpl() = default;

} // namespace detail

SweepMoveAction::SweepMoveAction() = default;
SweepMoveAction::SweepMoveAction(const boost::shared_ptr<detail::SweepMoveActionImpl>& impl) : MoveAction(impl) {}
SweepMoveAction::SweepMoveAction(const SweepMoveAction& other) = default;
SweepMoveAction& SweepMoveAction::operator=(const SweepMoveAction& other) = default;
SweepMoveAction::~SweepMoveAction() = default;

SweepMoveAction SweepMoveAction::fromAction(const core::Action& action)
{
    return SweepMoveAction(boost::dynamic_pointer_cast<detail::SweepMoveActionImpl>(action.getImpl()));
}

void SweepMoveAction::pause() const { require(impl_, "pause")->pause(); }
void SweepMoveAction::resume() const { require(impl_, "resume")->resume(); }
std::string SweepMoveAction::getStage() const { return require(impl_, "getStage")->getStage(); }

std::vector<features::location_provider::MapType> SweepMoveAction::getAvailableMaps() const
{
    return require(impl_, "getAvailableMaps")->getAvailableMaps();
}

features::location_provider::Map SweepMoveAction::getMap(features::location_provider::MapType type,
                                                         const core::Rectangle& area) const
{
    return require(impl_, "getMap")->getMap(type, area);
}

core::Rectangle SweepMoveAction::getKnownArea(features::location_provider::MapType type) const
{
    return require(impl_, "getKnownArea")->getKnownArea(type);
}

int SweepMoveAction::getSweepTime() const { return require(impl_, "getSweepTime")->getSweepTime(); }
float SweepMoveAction::getSweepArea() const { return require(impl_, "getSweepArea")->getSweepArea(); }

}} // namespace kova::actions
