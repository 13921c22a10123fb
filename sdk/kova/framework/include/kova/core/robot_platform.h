/*
 * Wraps a shared platform implementation in a value-type handle, with the common handle behaviour
 * inherited from ObjectHandle. From it a caller gets the platform's features, themselves handles,
 * which can be cast to specific feature kinds.
 */
#pragma once

#include <kova/core/detail/robot_platform_impl.h>
#include <kova/core/feature.h>
#include <kova/system/object_handle.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace kova { namespace core {

// Handle of a robot platform; copies share the implementation.
class RobotPlatform : public system::ObjectHandle<RobotPlatform, detail::RobotPlatformImpl>
{
public:
    RobotPlatform();
    explicit RobotPlatform(const boost::shared_ptr<detail::RobotPlatformImpl>& impl);
    RobotPlatform(const RobotPlatform& other);
    RobotPlatform& operator=(const RobotPlatform& other);
    ~RobotPlatform();

    std::vector<Feature> getFeatures() const;
};

}} // namespace kova::core
