#pragma once

#include <kova/core/detail/feature_impl.h>

#include <string>
#include <vector>

namespace kova { namespace features { namespace detail {

// Interface of the artifact provider feature: virtual walls and virtual tracks of the robot's maps.
class ArtifactProviderImpl : public core::detail::FeatureImpl
{
public:
    ArtifactProviderImpl();
    ~ArtifactProviderImpl() override;

    std::string getName() override;
    std::string getDescription() override;
    std::vector<std::string> getStringList() override;
};

}}} // namespace kova::features::detail
