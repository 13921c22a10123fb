#include <kova/features/impact_sensor.h>

#include <kova/system/detail/require_impl.h>

namespace kova { namespace features {

namespace {

boost::shared_ptr<detail::ImpactSensorImpl> require(const boost::shared_ptr<core::detail::FeatureImpl>& impl,
                                                    const char* operation)
{
    return system::detail::requireImpl<detail::ImpactSensorImpl>(impl, "ImpactSensor", operation);
}

} // namespace

using impact_sensor::ImpactSensorInfo;
using impact_sensor::ImpactSensorValue;

ImpactSensor::ImpactSensor() = default;
ImpactSensor::ImpactSensor(const boost::shared_ptr<detail::ImpactSensorImpl>& impl) : Feature(impl) {}
ImpactSensor::ImpactSensor(const ImpactSensor& other) = default;
ImpactSensor& ImpactSensor::operator=(const ImpactSensor& other) = default;
ImpactSensor::~ImpactSensor() = default;

bool ImpactSensor::getSensors(std::vector<ImpactSensorInfo>& sensors) const
{
    return require(impl_, "getSensors")->getSensors(sensors);
}

bool ImpactSensor::getSensorValues(const std::vector<int>& sensorIds, std::vector<ImpactSensorValue>& values) const
{
    return require(impl_, "getSensorValues")->getSensorValues(sensorIds, values);
}

bool ImpactSensor::getSensorValues(std::map<int, ImpactSensorValue>& values) const
{
    return require(impl_, "getSensorValues")->getSensorValues(values);
}

bool ImpactSensor::getSensorValue(int sensorId, ImpactSensorValue& value) const
{
    return require(impl_, "getSensorValue")->getSensorValue(sensorId, value);
}

}} // namespace kova::features
