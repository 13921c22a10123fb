#pragma once

// In-process publish and subscribe. A Topic<T> keeps a message only while an attached
// Subscription<T> still has to read it; subscriptions that stop reading for longer than
// their time-out are detached at the next publish.
//
// Thread safety: every operation may be called from any thread. Lock order: a
// subscription's mutex, then its topic's. A subscription refers to its topic weakly and
// holds a strong reference only while it works on it, so a topic must be owned by a
// boost::shared_ptr before anyone subscribes, and its destruction detaches every
// subscription at once.

#include <kova/message/message.h>
#include <kova/message/subscription_options.h>

#include <boost/chrono.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/lock_types.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/weak_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kova { namespace message {

template <class T>
class Topic;
template <class T>
class Subscription;

// Order of a topic's subscription set: subscriptions that see every message first, by
// cursor (the slowest reader leads), then those that see only the newest; ties by address.
template <class T>
struct SubscriptionComparer
{
    bool operator()(const Subscription<T>* a, const Subscription<T>* b) const;
};

template <class T>
class Subscription
{
public:
    // Takes over the source's registration, options, activity and cursor; the source is
    // left detached.
    Subscription(Subscription&& other);
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription& operator=(Subscription&&) = delete;
    // Detaches from the topic.
    ~Subscription();

    // Reads the next message (at_most_once: the newest unread one), waiting up to
    // `timeoutInMs` for one to arrive. False when none was read; a detached subscription
    // returns false at once.
    bool readOne(Message<T>& out, int timeoutInMs);

    // Replaces `out` with every unread message, waiting up to `timeoutInMs` when there is
    // none yet. A detached subscription leaves `out` empty at once.
    void readAll(std::vector<Message<T>>& out, int timeoutInMs);

    // True while attached to a live topic and not idle for longer than its time-out.
    bool isActive();

private:
    friend class Topic<T>;
    friend struct SubscriptionComparer<T>;
    typedef boost::chrono::steady_clock Clock;

    // Registers with `topic`, which must be unlocked.
    Subscription(const boost::shared_ptr<Topic<T>>& topic, const SubscriptionOptions& options);

    boost::mutex mutex_;
    boost::weak_ptr<Topic<T>> topic_; // empty or expired when detached
    SubscriptionOptions options_;
    Clock::time_point lastActivity_;
    std::uint64_t cursor_ = 0; // id of the last message read
};

template <class T>
class Topic : public boost::enable_shared_from_this<Topic<T>>
{
public:
    explicit Topic(const std::string& name);
    Topic(const Topic&) = delete;
    Topic& operator=(const Topic&) = delete;

    const std::string& name() const { return name_; }

    // Stores the message when someone is subscribed (otherwise drops it), detaches the
    // subscriptions idle beyond their time-out and wakes the waiting readers.
    void publish(const Message<T>& message);

    bool hasSubscribers();

    // A subscription on this topic with cursor 0. The topic must be owned by a
    // boost::shared_ptr (boost::bad_weak_ptr otherwise).
    Subscription<T> subscribe(const SubscriptionOptions& options);

    // Inspection: messages kept, and the id of the newest message stored (0 before any).
    std::size_t messageCount();
    std::uint64_t lastMessageId();

private:
    friend class Subscription<T>;
    typedef boost::chrono::steady_clock Clock;
    typedef boost::unique_lock<boost::mutex> Lock;

    struct message_entry_t
    {
        std::uint64_t id;
        Message<T> message;
    };
    typedef std::deque<message_entry_t> Messages;

    // All below: the topic's mutex is held by the caller.
    typename Messages::const_iterator firstAfter(std::uint64_t cursor) const;
    bool hasUnread(const Subscription<T>& subscription) const;
    bool readOne(Subscription<T>& subscription, Message<T>& out);
    void readAll(Subscription<T>& subscription, std::vector<Message<T>>& out);
    void detach(Subscription<T>& subscription);
    void expireIdle();
    void trim();

    boost::mutex mutex_;
    boost::condition_variable messageArrived_;
    const std::string name_;
    std::uint64_t lastId_ = 0;
    std::set<Subscription<T>*, SubscriptionComparer<T>> subscriptions_;
    Messages messages_;
};

// ---- SubscriptionComparer -------------------------------------------------------------

template <class T>
bool SubscriptionComparer<T>::operator()(const Subscription<T>* a, const Subscription<T>* b) const
{
    if (!a)
        return false;
    if (!b)
        return true;
    const bool aNewest = a->options_.qos == at_most_once;
    const bool bNewest = b->options_.qos == at_most_once;
    if (aNewest != bNewest)
        return bNewest;
    if (!aNewest && a->cursor_ != b->cursor_)
        return a->cursor_ < b->cursor_;
    return std::less<const Subscription<T>*>()(a, b);
}

// ---- Subscription ---------------------------------------------------------------------

template <class T>
Subscription<T>::Subscription(const boost::shared_ptr<Topic<T>>& topic, const SubscriptionOptions& options)
    : topic_(topic), options_(options), lastActivity_(Clock::now())
{
    typename Topic<T>::Lock topicLock(topic->mutex_);
    topic->subscriptions_.insert(this);
}

template <class T>
Subscription<T>::Subscription(Subscription&& other)
{
    boost::unique_lock<boost::mutex> otherLock(other.mutex_);
    const boost::shared_ptr<Topic<T>> topic = other.topic_.lock();
    if (!topic) {
        options_ = other.options_;
        lastActivity_ = other.lastActivity_;
        cursor_ = other.cursor_;
        other.topic_.reset();
        return;
    }
    typename Topic<T>::Lock topicLock(topic->mutex_);
    topic->subscriptions_.erase(&other);
    topic_.swap(other.topic_);
    std::swap(options_, other.options_);
    std::swap(lastActivity_, other.lastActivity_);
    std::swap(cursor_, other.cursor_);
    topic->subscriptions_.insert(this);
}

template <class T>
Subscription<T>::~Subscription()
{
    boost::unique_lock<boost::mutex> lock(mutex_);
    const boost::shared_ptr<Topic<T>> topic = topic_.lock();
    if (!topic)
        return;
    typename Topic<T>::Lock topicLock(topic->mutex_);
    topic->detach(*this);
}

template <class T>
bool Subscription<T>::readOne(Message<T>& out, int timeoutInMs)
{
    boost::unique_lock<boost::mutex> lock(mutex_);
    const boost::shared_ptr<Topic<T>> topic = topic_.lock();
    if (!topic)
        return false;
    typename Topic<T>::Lock topicLock(topic->mutex_);
    if (topic->readOne(*this, out))
        return true;
    if (timeoutInMs <= 0)
        return false;
    const Clock::time_point deadline = Clock::now() + boost::chrono::milliseconds(timeoutInMs);
    topic->messageArrived_.wait_until(topicLock, deadline, [&] { return topic->hasUnread(*this); });
    return topic->readOne(*this, out);
}

template <class T>
void Subscription<T>::readAll(std::vector<Message<T>>& out, int timeoutInMs)
{
    out.clear();
    boost::unique_lock<boost::mutex> lock(mutex_);
    const boost::shared_ptr<Topic<T>> topic = topic_.lock();
    if (!topic)
        return;
    typename Topic<T>::Lock topicLock(topic->mutex_);
    topic->readAll(*this, out);
    if (!out.empty() || timeoutInMs <= 0)
        return;
    const Clock::time_point deadline = Clock::now() + boost::chrono::milliseconds(timeoutInMs);
    topic->messageArrived_.wait_until(topicLock, deadline, [&] { return topic->hasUnread(*this); });
    topic->readAll(*this, out);
}

template <class T>
bool Subscription<T>::isActive()
{
    boost::unique_lock<boost::mutex> lock(mutex_);
    const boost::shared_ptr<Topic<T>> topic = topic_.lock();
    if (!topic)
        return false;
    typename Topic<T>::Lock topicLock(topic->mutex_);
    return Clock::now() - lastActivity_ <= boost::chrono::seconds(options_.timeoutInSeconds);
}

// ---- Topic ----------------------------------------------------------------------------

template <class T>
Topic<T>::Topic(const std::string& name) : name_(name)
{
}

template <class T>
void Topic<T>::publish(const Message<T>& message)
{
    {
        Lock lock(mutex_);
        if (subscriptions_.empty())
            return;
        messages_.push_back(message_entry_t{++lastId_, message});
        expireIdle();
    }
    messageArrived_.notify_all();
}

template <class T>
bool Topic<T>::hasSubscribers()
{
    Lock lock(mutex_);
    return !subscriptions_.empty();
}

template <class T>
Subscription<T> Topic<T>::subscribe(const SubscriptionOptions& options)
{
    return Subscription<T>(this->shared_from_this(), options);
}

template <class T>
std::size_t Topic<T>::messageCount()
{
    Lock lock(mutex_);
    return messages_.size();
}

template <class T>
std::uint64_t Topic<T>::lastMessageId()
{
    Lock lock(mutex_);
    return lastId_;
}

template <class T>
typename Topic<T>::Messages::const_iterator Topic<T>::firstAfter(std::uint64_t cursor) const
{
    return std::upper_bound(messages_.begin(), messages_.end(), cursor,
                            [](std::uint64_t id, const message_entry_t& entry) { return id < entry.id; });
}

template <class T>
bool Topic<T>::hasUnread(const Subscription<T>& subscription) const
{
    if (subscription.options_.qos == at_most_once)
        return !messages_.empty() && messages_.back().id != subscription.cursor_;
    return firstAfter(subscription.cursor_) != messages_.end();
}

template <class T>
bool Topic<T>::readOne(Subscription<T>& subscription, Message<T>& out)
{
    subscriptions_.erase(&subscription); // its sort key changes
    const bool taken = hasUnread(subscription);
    if (taken) {
        const message_entry_t& entry = subscription.options_.qos == at_most_once
                                           ? messages_.back()
                                           : *firstAfter(subscription.cursor_);
        out = entry.message;
        subscription.cursor_ = entry.id;
    }
    subscription.lastActivity_ = Clock::now();
    subscriptions_.insert(&subscription);
    if (taken)
        trim();
    return taken;
}

template <class T>
void Topic<T>::readAll(Subscription<T>& subscription, std::vector<Message<T>>& out)
{
    subscriptions_.erase(&subscription);
    for (auto it = firstAfter(subscription.cursor_); it != messages_.end(); ++it)
        out.push_back(it->message);
    if (!out.empty()) {
        subscription.cursor_ = messages_.back().id;
    } else if (hasUnread(subscription)) { // at_most_once behind a cursor past the newest
        out.push_back(messages_.back().message);
        subscription.cursor_ = messages_.back().id;
    }
    subscription.lastActivity_ = Clock::now();
    subscriptions_.insert(&subscription);
    if (!out.empty())
        trim();
}

template <class T>
void Topic<T>::detach(Subscription<T>& subscription)
{
    subscriptions_.erase(&subscription);
    subscription.topic_.reset();
    trim();
}

// Skips a subscription whose mutex is taken: its owner is reading (and so not idle), moving
// it or destroying it, and may be waiting for this topic's mutex.
template <class T>
void Topic<T>::expireIdle()
{
    const Clock::time_point now = Clock::now();
    bool detached = false;
    for (auto it = subscriptions_.begin(); it != subscriptions_.end();) {
        Subscription<T>& subscription = **it;
        boost::unique_lock<boost::mutex> subscriptionLock(subscription.mutex_, boost::defer_lock);
        if (now - subscription.lastActivity_ > boost::chrono::seconds(subscription.options_.timeoutInSeconds)
            && subscriptionLock.try_lock()) {
            it = subscriptions_.erase(it);
            subscription.topic_.reset();
            detached = true;
        } else {
            ++it;
        }
    }
    if (detached)
        trim();
}

// Keeps what the slowest reader of every message has not read, plus the message at its
// cursor; with only newest-message readers, just the newest.
template <class T>
void Topic<T>::trim()
{
    if (subscriptions_.empty()) {
        messages_.clear();
        return;
    }
    const Subscription<T>& first = **subscriptions_.begin();
    if (first.options_.qos == at_most_once) {
        while (messages_.size() > 1)
            messages_.pop_front();
        return;
    }
    while (!messages_.empty() && messages_.front().id < first.cursor_)
        messages_.pop_front();
}

}} // namespace kova::message
