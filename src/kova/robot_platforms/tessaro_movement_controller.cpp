#include <kova/robot_platforms/tessaro_movement_controller.h>

#include <kova/robot_platforms/detail/feature_request.h>

namespace kova { namespace robot_platforms {

using detail::requestFrom;

TessaroMovementController::TessaroMovementController(boost::shared_ptr<detail::TessaroAsyncClient> client)
    : client_(client)
{
}

TessaroMovementController::~TessaroMovementController() = default;

bool TessaroMovementController::setMovementEnable(bool enable)
{
    return requestFrom<bool>(client_, &detail::TessaroAsyncClient::setMovementEnable, enable);
}

bool TessaroMovementController::getMovementEnable()
{
    return requestFrom<bool>(client_, &detail::TessaroAsyncClient::getMovementEnable);
}

}} // namespace kova::robot_platforms
