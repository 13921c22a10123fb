#include <kova/system/util/diagnosis_publisher_log_appender.h>

#include <kova/json/log_data_converters.h>
#include <kova/message/topic_manager.h>
#include <kova/system/util/clock.h>
#include <kova/system/util/diagnosis/log_data.h>
#include <kova/system/util/diagnosis_manager.h>

namespace kova { namespace system { namespace util {

using diagnosis::LogData;

DiagnosisPublisherLogAppender::DiagnosisPublisherLogAppender(const std::string& topicName, int minLevel)
    : LogAppender(minLevel), topicName_(topicName), topics_(message::TopicManager::get("diagnosis"))
{
    DiagnosisManager::getDefault()->registerSubscriptionFactory<LogData>(topicName_);
    topics_->getTopic<LogData>(topicName_);
}

void DiagnosisPublisherLogAppender::write(const std::string& channel, int level, const std::string& message)
{
    const boost::shared_ptr<message::Topic<LogData>> topic = topics_->getTopic<LogData>(topicName_);
    if (!topic->hasSubscribers())
        return;
    message::Message<LogData> published;
    published.timestamp = steadyClockNowMs();
    published.payload.logSource = channel;
    published.payload.logLevel = level;
    published.payload.logMessage = message;
    topic->publish(published);
}

}}} // namespace kova::system::util
