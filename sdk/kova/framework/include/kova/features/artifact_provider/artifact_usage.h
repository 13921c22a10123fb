#pragma once

namespace kova { namespace features { namespace artifact_provider {

enum ArtifactUsage : int
{
    ArtifactUsageVirtualWall = 0,
    ArtifactUsageVirtualTrack = 1
};

}}} // namespace kova::features::artifact_provider
