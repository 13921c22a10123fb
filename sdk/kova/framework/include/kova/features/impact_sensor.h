#pragma once

#include <kova/core/feature.h>
#include <kova/features/impact_sensor/detail/impact_sensor_impl.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <vector>

namespace kova { namespace features {

// Handle of the impact sensor feature; copies share the implementation. Each operation is
// one request and writes its out-parameter only when it returns true.
class ImpactSensor : public core::Feature
{
public:
    ImpactSensor();
    explicit ImpactSensor(const boost::shared_ptr<detail::ImpactSensorImpl>& impl);
    ImpactSensor(const ImpactSensor& other);
    ImpactSensor& operator=(const ImpactSensor& other);
    ~ImpactSensor();

    bool getSensors(std::vector<impact_sensor::ImpactSensorInfo>& sensors) const;
    // False, `values` untouched, when the robot refuses the selection as invalid.
    bool getSensorValues(const std::vector<int>& sensorIds,
                         std::vector<impact_sensor::ImpactSensorValue>& values) const;
    // Every sensor's value by sensor id.
    bool getSensorValues(std::map<int, impact_sensor::ImpactSensorValue>& values) const;
    // False, `value` untouched, when the robot refuses the id as invalid.
    bool getSensorValue(int sensorId, impact_sensor::ImpactSensorValue& value) const;
};

}} // namespace kova::features
