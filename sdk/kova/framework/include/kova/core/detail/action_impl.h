#pragma once

#include <kova/core/action_status.h>

#include <boost/enable_shared_from_this.hpp>
#include <boost/noncopyable.hpp>

#include <cstdint>
#include <string>

namespace kova { namespace core { namespace detail {

// Base of every action implementation: one action running on the controller, known by
// its identifier. Owned by shared pointers only.
class ActionImpl : public boost::enable_shared_from_this<ActionImpl>, private boost::noncopyable
{
public:
    ActionImpl();
    virtual ~ActionImpl();

    virtual ActionStatus getStatus() = 0;
    virtual std::string getStage() = 0;
    virtual float getFloatValue() = 0;
    virtual void cancel() = 0;
    // Polls the status until it is final (finished, stopped or error) and returns it.
    virtual ActionStatus waitUntilDone() = 0;
    // True for an action without an identifier (id 0).
    virtual bool isEmpty() = 0;
    virtual std::uint32_t getActionId() = 0;
    virtual std::string getActionName() = 0;
    virtual std::string getReason() = 0;
};

}}} // namespace kova::core::detail
