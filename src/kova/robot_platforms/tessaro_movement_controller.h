#pragma once

#include <kova/features/movement_controller.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace robot_platforms {

// The movement switch over the controller client: one request per call, waited for up to
// 30000 ms on the caller's thread. Create with boost::make_shared.
class TessaroMovementController : public kova::features::MovementController
{
public:
    explicit TessaroMovementController(boost::shared_ptr<detail::TessaroAsyncClient> client);

    bool setMovementEnable(bool enable) override;
    bool getMovementEnable() override;

    virtual ~TessaroMovementController();

private:
    boost::shared_ptr<detail::TessaroAsyncClient> client_;
};

}} // namespace kova::robot_platforms
