// Moves the robot forward and waits until the motion ends.
//   move_forward [--log] [host [port]]   (default 127.0.0.1 1445: the fake controller of scripts/run)
// --log prints the library's log lines of every level: debug and info on standard output
// (each request sent and each reply received), warn and above on standard error.
#include <kova/robot_platforms/tessaro_core_platform.h>
#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/system/util/log_manager.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <thread>

namespace {

const char* statusName(kova::core::ActionStatus status)
{
    switch (status) {
    case kova::core::ActionStatusWaitingForStart: return "WaitingForStart";
    case kova::core::ActionStatusRunning: return "Running";
    case kova::core::ActionStatusFinished: return "Finished";
    case kova::core::ActionStatusPaused: return "Paused";
    case kova::core::ActionStatusStopped: return "Stopped";
    case kova::core::ActionStatusError: return "Error";
    }
    return "unknown";
}

} // namespace

int main(int argc, char** argv)
{
    using namespace kova;
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--log") == 0) {
        ++arg;
        // The library logs nothing until an appender is added.
        system::util::LogManager::getDefault()->addConsoleAppender();
    }
    const std::string host = arg < argc ? argv[arg] : "127.0.0.1";
    const int port = arg + 1 < argc ? std::atoi(argv[arg + 1]) : 1445;
    try {
        robot_platforms::TessaroCorePlatform robot =
            robot_platforms::TessaroCorePlatform::connect(host, port, 10000);
        actions::MoveAction action = robot.moveBy(core::Direction(0));
        core::ActionStatus status = action.getStatus();
        while (status == core::ActionStatusWaitingForStart || status == core::ActionStatusRunning) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            status = action.getStatus();
        }
        std::cout << "motion " << action.getActionId() << " ended with status " << statusName(status) << '\n';
        robot.disconnect();
        return status == core::ActionStatusFinished ? 0 : 1;
    } catch (const system::detail::ExceptionBase& e) {
        // The library's own family: no connection or a lost link, a time-out, a refused
        // command, a reply it cannot read.
        std::cerr << "robot error: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        // Standard exceptions: an invalid argument, an empty handle.
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }
}
