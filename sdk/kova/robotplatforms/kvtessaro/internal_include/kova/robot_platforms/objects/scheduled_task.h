#pragma once

#include <string>

namespace kova { namespace robot_platforms { namespace detail { namespace objects {

// A task of the agent platform's scheduler.
struct ScheduledTask
{
    int id = 0;
    int hour = 0;
    int minute = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int maxWorkMinute = 0;
    bool enabled = false;
    int repeat = 0;
    std::string task;
};

}}}} // namespace kova::robot_platforms::detail::objects
