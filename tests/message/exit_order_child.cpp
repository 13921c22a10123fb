// Run by the library globals test: sets up the default log and diagnosis managers, then
// returns from main and leaves the rest to the library's objects being destroyed at exit.
// Prints "<what> released" as the default diagnosis manager and the default log manager go.
// Usage: exit_order_child <log file>

#include <kova/message/topic_manager.h>
#include <kova/system/util/diagnosis_manager.h>
#include <kova/system/util/log.h>
#include <kova/system/util/log_manager.h>

#include <boost/make_shared.hpp>

#include <unistd.h>

#include <cstring>
#include <string>

namespace {

using namespace kova::system::util;

void report(const char* what)
{
    const std::string line = std::string(what) + " released\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0)
        ::_exit(3);
}

// Owned by a handler of the default diagnosis manager; logs as that manager goes.
struct DiagnosisManagerProbe
{
    ~DiagnosisManagerProbe()
    {
        info("kova.test.exit", "diagnosis manager released");
        report("diagnosis manager");
    }
};

// Owned by the default log manager.
class LogManagerProbe : public LogAppender
{
public:
    LogManagerProbe() : LogAppender(log_level::debug) {}
    ~LogManagerProbe() override { report("log manager"); }
    void write(const std::string&, int, const std::string&) override {}
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    LogConfig config;
    config.consoleLevel = log_level::fatal + 1;
    FileLogAppenderConfig file;
    file.path = argv[1];
    config.files.push_back(file);
    // Lines logged while the library's objects go at exit also reach a diagnosis topic.
    DiagnosisPublisherLogAppenderConfig publisher;
    publisher.name = "exit/log";
    config.diagnosisPublishers.push_back(publisher);
    LogManager::getDefault()->configure(config);
    LogManager::getDefault()->addAppender(boost::make_shared<LogManagerProbe>());

    const boost::shared_ptr<DiagnosisManager> diagnosis = DiagnosisManager::getDefault();
    {
        const auto probe = boost::make_shared<DiagnosisManagerProbe>();
        diagnosis->registerHandler("exit/probe", [probe](const std::string&, const Json::Value&) { return Json::Value(); });
    }
    // A reader of the log topic, so the publisher publishes as the process ends.
    Json::Value logSubscribe;
    logSubscribe["topic"] = "exit/log";
    logSubscribe["options"]["qos"] = "exact_once";
    logSubscribe["options"]["timeoutInSeconds"] = 60;
    if (diagnosis->invoke("topic/subscribe", logSubscribe)["result"] != "success")
        return 4;
    // A subscription left with an unread message when the process ends.
    diagnosis->registerSubscriptionFactory<int>("exit/topic");
    Json::Value subscribe;
    subscribe["topic"] = "exit/topic";
    subscribe["options"]["qos"] = "exact_once";
    subscribe["options"]["timeoutInSeconds"] = 60;
    if (diagnosis->invoke("topic/subscribe", subscribe)["result"] != "success")
        return 4;
    kova::message::TopicManager::get("diagnosis")->getTopic<int>("exit/topic")->publish(kova::message::Message<int>());

    info("kova.test.exit", "last line of main");
    return 0;
}
