#include <kova/features/artifact_provider.h>

namespace kova { namespace features {

ArtifactProvider::ArtifactProvider() = default;
ArtifactProvider::ArtifactProvider(const boost::shared_ptr<detail::ArtifactProviderImpl>& impl) : Feature(impl) {}
ArtifactProvider::ArtifactProvider(const ArtifactProvider& other) = default;
ArtifactProvider& ArtifactProvider::operator=(const ArtifactProvider& other) = default;
ArtifactProvider::~ArtifactProvider() = default;

}} // namespace kova::features
