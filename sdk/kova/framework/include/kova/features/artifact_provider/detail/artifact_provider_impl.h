#pragma once

#include <kova/core/detail/feature_impl.h>
#include <kova/core/line.h>
#include <kova/features/artifact_provider/artifact_usage.h>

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

    virtual std::vector<core::Line> getLines(artifact_provider::ArtifactUsage usage) = 0;
    virtual bool addLine(artifact_provider::ArtifactUsage usage, const core::Line& line) = 0;
    virtual bool addLines(artifact_provider::ArtifactUsage usage, const std::vector<core::Line>& lines) = 0;
    virtual bool removeLineById(artifact_provider::ArtifactUsage usage, unsigned int segmentId) = 0;
    virtual bool clearLines(artifact_provider::ArtifactUsage usage) = 0;
    virtual bool moveLine(artifact_provider::ArtifactUsage usage, const core::Line& line) = 0;
    virtual bool moveLines(artifact_provider::ArtifactUsage usage, const std::vector<core::Line>& lines) = 0;
};

}}} // namespace kova::features::detail
