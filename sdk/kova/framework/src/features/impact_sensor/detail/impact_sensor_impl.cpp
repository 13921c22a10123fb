#include <kova/features/impact_sensor/detail/impact_sensor_impl.h>

namespace kova { namespace features { namespace detail {

ImpactSensorImpl::ImpactSensorImpl() = default;
ImpactSensorImpl::~ImpactSensorImpl() = default;

std::string ImpactSensorImpl::getName() { return "kv.tessaro.features.impact_sensor"; }

std::string ImpactSensorImpl::getDescription() { return "Impact sensor manager"; }

}}} // namespace kova::features::detail
