#pragma once

#include <kova/system/util/log_appender.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace kova { namespace message { class TopicManager; } }

namespace kova { namespace system { namespace util {

// Publishes each accepted line as a LogData message on the topic of that name of the
// "diagnosis" topic manager, where diagnosis service clients read it. Constructing one
// makes the topic subscribable through the default DiagnosisManager (the registration
// outlives the appender). Lines are dropped while nobody is subscribed. Time stamps are
// milliseconds of the monotonic clock.
//
// Keeps the "diagnosis" topic manager it was built with, so a line logged at exit, after
// the registry of topic managers is gone, still has a live manager to publish through.
// Needs no lock of its own: the topic manager and topic lock themselves.
class DiagnosisPublisherLogAppender : public LogAppender
{
public:
    DiagnosisPublisherLogAppender(const std::string& topicName, int minLevel);

    void write(const std::string& channel, int level, const std::string& message) override;

private:
    const std::string topicName_;
    const boost::shared_ptr<message::TopicManager> topics_;
};

}}} // namespace kova::system::util
