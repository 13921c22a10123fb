#pragma once

namespace kova { namespace features {

// Switches the robot's ability to move on or off, and reads the switch back. Not a
// feature of the platform; the platform creates it over its client. Owned through a
// shared pointer to the concrete class (the destructor here is not virtual).
class MovementController
{
public:
    // The controller's answer; false is an answer, not an error.
    virtual bool setMovementEnable(bool enable) = 0;
    virtual bool getMovementEnable() = 0;

protected:
    ~MovementController() = default;
};

}} // namespace kova::features
