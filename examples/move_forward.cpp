// Moves the robot forward and waits until the motion ends.
//   move_forward [host [port]]   (default 127.0.0.1 1445: the fake controller of scripts/run)
#include <kova/robot_platforms/tessaro_core_platform.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    using namespace kova;
    const std::string host = argc > 1 ? argv[1] : "127.0.0.1";
    const int port = argc > 2 ? std::atoi(argv[2]) : 1445;
    try {
        robot_platforms::TessaroCorePlatform robot =
            robot_platforms::TessaroCorePlatform::connect(host, port, 10000);
        actions::MoveAction action = robot.moveBy(core::Direction(0));
        core::ActionStatus status = action.getStatus();
        while (status == core::ActionStatusWaitingForStart || status == core::ActionStatusRunning) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            status = action.getStatus();
        }
        std::cout << "motion " << action.getActionId() << " ended with status " << status << '\n';
        robot.disconnect();
        return status == core::ActionStatusFinished ? 0 : 1;
    } catch (const system::detail::ExceptionBase& e) {
        // Every failure of the library: no connection, a lost link, a refused command.
        std::cerr << "robot error: " << e.what() << '\n';
        return 1;
    }
}
