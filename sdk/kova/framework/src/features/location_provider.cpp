#include <kova/features/location_provider.h>

namespace kova { namespace features {

LocationProvider::LocationProvider() = default;
LocationProvider::LocationProvider(const boost::shared_ptr<detail::LocationProviderImpl>& impl) : Feature(impl) {}
LocationProvider::LocationProvider(const LocationProvider& other) = default;
LocationProvider& LocationProvider::operator=(const LocationProvider& other) = default;
LocationProvider::~LocationProvider() = default;

}} // namespace kova::features
