#pragma once

namespace kova { namespace core {

// A relative motion direction: 0 forward, 1 backward, 2 turn right, 3 turn left.
// Any int is accepted; isValid tells the four known values apart.
class Direction
{
public:
    explicit Direction(int direction) : direction_(direction) {}

    int direction() const { return direction_; }
    int& direction() { return direction_; }

    bool isValid() const { return direction_ >= 0 && direction_ <= 3; }

private:
    int direction_;
};

}} // namespace kova::core
