#pragma once

#include <kova/core/action_status.h>
#include <kova/core/detail/action_impl.h>
#include <kova/system/object_handle.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace kova { namespace core {

// Handle of an action; copies share the implementation. Releasing or replacing a handle
// sends nothing (the action goes on). Test isEmpty before calling another operation.
class Action : public system::ObjectHandle<Action, detail::ActionImpl>
{
public:
    Action();
    explicit Action(const boost::shared_ptr<detail::ActionImpl>& impl);
    Action(const Action& other);
    Action& operator=(const Action& other);
    ~Action();

    ActionStatus getStatus() const;
    float getFloatValue() const;
    void cancel() const;
    ActionStatus waitUntilDone() const;
    // True for a handle without implementation or an action without identifier; never throws.
    bool isEmpty() const;
    std::uint32_t getActionId() const;
    std::string getActionName() const;
    std::string getReason() const;
};

}} // namespace kova::core
