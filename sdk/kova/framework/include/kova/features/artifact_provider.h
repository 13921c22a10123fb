#pragma once

#include <kova/core/feature.h>
#include <kova/features/artifact_provider/detail/artifact_provider_impl.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace features {

// Handle of the artifact provider feature; copies share the implementation.
class ArtifactProvider : public core::Feature
{
public:
    ArtifactProvider();
    explicit ArtifactProvider(const boost::shared_ptr<detail::ArtifactProviderImpl>& impl);
    ArtifactProvider(const ArtifactProvider& other);
    ArtifactProvider& operator=(const ArtifactProvider& other);
    ~ArtifactProvider();
};

}} // namespace kova::features
