#pragma once

#include <kova/core/feature.h>
#include <kova/features/system_resource/detail/system_resource_impl.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace features {

// Handle of the system resource feature; copies share the implementation.
class SystemResource : public core::Feature
{
public:
    SystemResource();
    explicit SystemResource(const boost::shared_ptr<detail::SystemResourceImpl>& impl);
    SystemResource(const SystemResource& other);
    SystemResource& operator=(const SystemResource& other);
    ~SystemResource();
};

}} // namespace kova::features
