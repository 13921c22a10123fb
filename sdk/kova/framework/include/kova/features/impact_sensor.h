#pragma once

#include <kova/core/feature.h>
#include <kova/features/impact_sensor/detail/impact_sensor_impl.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace features {

// Handle of the impact sensor feature; copies share the implementation.
class ImpactSensor : public core::Feature
{
public:
    ImpactSensor();
    explicit ImpactSensor(const boost::shared_ptr<detail::ImpactSensorImpl>& impl);
    ImpactSensor(const ImpactSensor& other);
    ImpactSensor& operator=(const ImpactSensor& other);
    ~ImpactSensor();
};

}} // namespace kova::features
