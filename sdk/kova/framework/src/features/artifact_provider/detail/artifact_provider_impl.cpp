#include <kova/features/artifact_provider/detail/artifact_provider_impl.h>

namespace kova { namespace features { namespace detail {

ArtifactProviderImpl::ArtifactProviderImpl() = default;
ArtifactProviderImpl::~ArtifactProviderImpl() = default;

std::string ArtifactProviderImpl::getName() { return "kova.features.location_provider"; }

std::string ArtifactProviderImpl::getDescription() { return "Artifact provider provides robot pose and environment maps"; }

std::vector<std::string> ArtifactProviderImpl::getStringList() { return std::vector<std::string>(); }

}}} // namespace kova::features::detail
