#include <kova/robot_platforms/detail/tessaro_https_client.h>

#include <cstdio>

// The agent's scheduled tasks: one request each.

namespace kova { namespace robot_platforms { namespace detail {

using objects::ScheduledTask;

namespace {

const char kScheduledTasks[] = "api/device/0000/scheduled-tasks";

// The path of one scheduled task: its id as a signed decimal.
std::string scheduledTaskPath(int id)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", id);
    return std::string(kScheduledTasks) + "/" + digits;
}

} // namespace

void TessaroHttpsClient::getScheduledTasks(Completion<std::vector<ScheduledTask>> completion)
{
    sendRequest<std::vector<ScheduledTask>>("GET", kScheduledTasks, Json::Value(), completion);
}

void TessaroHttpsClient::createScheduledTask(const ScheduledTask& task, Completion<bool> completion)
{
    sendRequest<bool>("POST", kScheduledTasks, rest::toJson(task), completion);
}

void TessaroHttpsClient::getScheduledTask(int id, Completion<ScheduledTask> completion)
{
    sendRequest<ScheduledTask>("GET", scheduledTaskPath(id), Json::Value(), completion);
}

void TessaroHttpsClient::updateScheduledTask(const ScheduledTask& task, Completion<ScheduledTask> completion)
{
    sendRequest<ScheduledTask>("PUT", scheduledTaskPath(task.id), rest::toJson(task), completion);
}

void TessaroHttpsClient::deleteScheduledTask(int id, Completion<bool> completion)
{
    sendRequest<bool>("DELETE", scheduledTaskPath(id), Json::Value(), completion);
}

}}} // namespace kova::robot_platforms::detail
