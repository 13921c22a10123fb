#pragma once

#include <kova/core/detail/feature_impl.h>
#include <kova/features/impact_sensor/impact_sensor_info.h>
#include <kova/features/impact_sensor/impact_sensor_value.h>

#include <map>

#include <string>
#include <vector>

namespace kova { namespace features { namespace detail {

// Interface of the impact sensor feature: the robot's impact sensors and their values.
class ImpactSensorImpl : public core::detail::FeatureImpl
{
public:
    ImpactSensorImpl();
    ~ImpactSensorImpl() override;

    std::string getName() override;
    std::string getDescription() override;

    // Each writes its out-parameter only when it returns true.
    virtual bool getSensors(std::vector<impact_sensor::ImpactSensorInfo>& sensors) = 0;
    virtual bool getSensorValues(const std::vector<int>& sensorIds,
                                 std::vector<impact_sensor::ImpactSensorValue>& values) = 0;
    virtual bool getSensorValues(std::map<int, impact_sensor::ImpactSensorValue>& values) = 0;
    virtual bool getSensorValue(int sensorId, impact_sensor::ImpactSensorValue& value) = 0;
};

}}} // namespace kova::features::detail
