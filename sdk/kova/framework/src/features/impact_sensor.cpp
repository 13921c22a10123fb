#include <kova/features/impact_sensor.h>

namespace kova { namespace features {

ImpactSensor::ImpactSensor() = default;
ImpactSensor::ImpactSensor(const boost::shared_ptr<detail::ImpactSensorImpl>& impl) : Feature(impl) {}
ImpactSensor::ImpactSensor(const ImpactSensor& other) = default;
ImpactSensor& ImpactSensor::operator=(const ImpactSensor& other) = default;
ImpactSensor::~ImpactSensor() = default;

}} // namespace kova::features
