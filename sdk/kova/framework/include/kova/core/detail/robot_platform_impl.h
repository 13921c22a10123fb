#pragma once

#include <kova/core/feature.h>

#include <boost/enable_shared_from_this.hpp>
#include <boost/noncopyable.hpp>

#include <vector>

namespace kova { namespace core { namespace detail {

// Base of every robot platform implementation. Owned by shared pointers only.
class RobotPlatformImpl : public boost::enable_shared_from_this<RobotPlatformImpl>,
                          private boost::noncopyable
{
public:
    RobotPlatformImpl();
    virtual ~RobotPlatformImpl();

    // The platform's features.
    virtual std::vector<Feature> getFeatures() = 0;
};

}}} // namespace kova::core::detail
