/*
 * Converts between a controller's action record and a MoveAction handle. createActionFromInfo
 * chooses a name and one of two implementation classes from the record's type, falling back on its
 * name; actionToInfo works back from the handle's name. Both directions read knownTypeName, so a
 * changed name there affects both.
 */
#include <kova/robot_platforms/detail/tessaro_action_factory.h>

#include <kova/robot_platforms/detail/tessaro_move_action_impl.h>
#include <kova/robot_platforms/detail/tessaro_sweep_action_impl.h>

#include <boost/make_shared.hpp>

#include <string>

namespace kova { namespace robot_platforms { namespace detail {

using kova::actions::MoveAction;
using kova::actions::detail::MoveActionImpl;
using objects::MoveActionInfo;

namespace {

// Shared by the type table and the name test for unknown types, so that both agree on the
// spelling.
const char* const kSweepActionName = "SweepAction";

// The name of a known action type; null for another type.
const char* knownTypeName(int actionType)
{
    switch (actionType) {
    case 1: return "MoveAction";
    case 2: return "RotateAction";
    case 3: return "BackHomeAction";
    case 4: return kSweepActionName;
    case 5: return "SweepSpotAction";
    case 6: return "KeypointsMoveAction";
    case 7: return "RecoverLocalizationAction";
    default: return nullptr;
    }
}

bool isSweepType(int actionType) { return actionType == 4 || actionType == 5; }

MoveAction makeAction(const boost::shared_ptr<TessaroAsyncClient>& client, std::uint32_t id,
                      const std::string& name, bool sweep)
{
    if (sweep)
        return MoveAction(boost::static_pointer_cast<MoveActionImpl>(
            boost::make_shared<TessaroSweepActionImpl>(client, id, name)));
    return MoveAction(boost::static_pointer_cast<MoveActionImpl>(
        boost::make_shared<TessaroMoveActionImpl>(client, id, name)));
}

} // namespace

MoveAction createActionFromInfo(boost::shared_ptr<TessaroAsyncClient> client, const MoveActionInfo& info)
{
    // A known type overrides the record's own name: type 2 is called "RotateAction" whatever
    // action_name holds.
    if (const char* name = knownTypeName(info.action_type))
        return makeAction(client, info.id, name, isSweepType(info.action_type));
    if (info.action_name.empty())
        return MoveAction();
    return makeAction(client, info.id, info.action_name, info.action_name == kSweepActionName);
}

MoveActionInfo actionToInfo(MoveAction action)
{
    MoveActionInfo info;
    // Returns before the id and name are asked of a handle that has no implementation.
    if (!action.getImpl())
        return info;
    info.id = action.getActionId();
    info.action_name = action.getActionName();
    // Only the first five types are named back; every other name gives 8.
    info.action_type = 8;
    // The range must stay within the known types, because knownTypeName gives null beyond them and
    // a std::string cannot be compared with null. An action made from type 6 therefore comes back
    // as 8.
    for (int type = 1; type <= 5; ++type) {
        if (info.action_name == knownTypeName(type))
            info.action_type = type;
    }
    return info;
}

}}} // namespace kova::robot_platforms::detail
