#include <kova/features/artifact_provider.h>

#include <kova/system/detail/require_impl.h>

namespace kova { namespace features {

namespace {

boost::shared_ptr<detail::ArtifactProviderImpl> require(const boost::shared_ptr<core::detail::FeatureImpl>& impl,
                                                        const char* operation)
{
    return system::detail::requireImpl<detail::ArtifactProviderImpl>(impl, "ArtifactProvider", operation);
}

} // namespace

using artifact_provider::ArtifactUsage;

ArtifactProvider::ArtifactProvider() = default;
ArtifactProvider::ArtifactProvider(const boost::shared_ptr<detail::ArtifactProviderImpl>& impl) : Feature(impl) {}
ArtifactProvider::ArtifactProvider(const ArtifactProvider& other) = default;
ArtifactProvider& ArtifactProvider::operator=(const ArtifactProvider& other) = default;
ArtifactProvider::~ArtifactProvider() = default;

std::vector<core::Line> ArtifactProvider::getLines(ArtifactUsage usage) const
{
    return require(impl_, "getLines")->getLines(usage);
}

bool ArtifactProvider::addLine(ArtifactUsage usage, const core::Line& line) const
{
    return require(impl_, "addLine")->addLine(usage, line);
}

bool ArtifactProvider::addLines(ArtifactUsage usage, const std::vector<core::Line>& lines) const
{
    return require(impl_, "addLines")->addLines(usage, lines);
}

bool ArtifactProvider::removeLineById(ArtifactUsage usage, unsigned int segmentId) const
{
    return require(impl_, "removeLineById")->removeLineById(usage, segmentId);
}

bool ArtifactProvider::clearLines(ArtifactUsage usage) const
{
    return require(impl_, "clearLines")->clearLines(usage);
}

bool ArtifactProvider::moveLine(ArtifactUsage usage, const core::Line& line) const
{
    return require(impl_, "moveLine")->moveLine(usage, line);
}

bool ArtifactProvider::moveLines(ArtifactUsage usage, const std::vector<core::Line>& lines) const
{
    return require(impl_, "moveLines")->moveLines(usage, lines);
}

std::vector<core::Line> ArtifactProvider::getWalls() const
{
    return getLines(artifact_provider::ArtifactUsageVirtualWall);
}

bool ArtifactProvider::addWall(const core::Line& line) const
{
    return addLine(artifact_provider::ArtifactUsageVirtualWall, line);
}

bool ArtifactProvider::addWalls(const std::vector<core::Line>& lines) const
{
    return addLines(artifact_provider::ArtifactUsageVirtualWall, lines);
}

bool ArtifactProvider::clearWallById(const unsigned int& segmentId) const
{
    return removeLineById(artifact_provider::ArtifactUsageVirtualWall, segmentId);
}

bool ArtifactProvider::clearWalls() const
{
    return clearLines(artifact_provider::ArtifactUsageVirtualWall);
}

}} // namespace kova::features
