#include <kova/robot_platforms/tessaro_movement_controller.h>

#include <kova/robot_platforms/detail/feature_request.h>

namespace kova { namespace robot_platforms {

using detail::requestAndWait;
using kova::system::util::CompletionOf;

TessaroMovementController::TessaroMovementController(boost::shared_ptr<detail::TessaroAsyncClient> client)
    : client_(client)
{
}

TessaroMovementController::~TessaroMovementController() = default;

bool TessaroMovementController::setMovementEnable(bool enable)
{
    return requestAndWait<bool>([client = client_, enable](CompletionOf<bool> done) {
        client->setMovementEnable(enable, done);
    });
}

bool TessaroMovementController::getMovementEnable()
{
    return requestAndWait<bool>([client = client_](CompletionOf<bool> done) {
        client->getMovementEnable(done);
    });
}

}} // namespace kova::robot_platforms
