#pragma once

#include <kova/core/feature.h>
#include <kova/features/location_provider/detail/location_provider_impl.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace features {

// Handle of the location provider feature; copies share the implementation.
class LocationProvider : public core::Feature
{
public:
    LocationProvider();
    explicit LocationProvider(const boost::shared_ptr<detail::LocationProviderImpl>& impl);
    LocationProvider(const LocationProvider& other);
    LocationProvider& operator=(const LocationProvider& other);
    ~LocationProvider();
};

}} // namespace kova::features
