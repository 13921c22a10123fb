#pragma once

#include <kova/core/feature.h>
#include <kova/features/artifact_provider/detail/artifact_provider_impl.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace kova { namespace features {

// Handle of the artifact provider feature; copies share the implementation. Lines of one
// usage (0 virtual walls, 1 virtual tracks) are listed, added, removed and moved, one
// request each; a false answer is the robot's, not an error. The wall forms stand for
// usage 0.
class ArtifactProvider : public core::Feature
{
public:
    ArtifactProvider();
    explicit ArtifactProvider(const boost::shared_ptr<detail::ArtifactProviderImpl>& impl);
    ArtifactProvider(const ArtifactProvider& other);
    ArtifactProvider& operator=(const ArtifactProvider& other);
    ~ArtifactProvider();

    std::vector<core::Line> getLines(artifact_provider::ArtifactUsage usage) const;
    bool addLine(artifact_provider::ArtifactUsage usage, const core::Line& line) const;
    bool addLines(artifact_provider::ArtifactUsage usage, const std::vector<core::Line>& lines) const;
    bool removeLineById(artifact_provider::ArtifactUsage usage, unsigned int segmentId) const;
    bool clearLines(artifact_provider::ArtifactUsage usage) const;
    bool moveLine(artifact_provider::ArtifactUsage usage, const core::Line& line) const;
    bool moveLines(artifact_provider::ArtifactUsage usage, const std::vector<core::Line>& lines) const;

    std::vector<core::Line> getWalls() const;
    bool addWall(const core::Line& line) const;
    bool addWalls(const std::vector<core::Line>& lines) const;
    bool clearWallById(const unsigned int& segmentId) const;
    bool clearWalls() const;
};

}} // namespace kova::features
