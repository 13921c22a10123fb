#include <kova/features/location_provider/detail/location_provider_impl.h>

namespace kova { namespace features { namespace detail {

LocationProviderImpl::LocationProviderImpl() = default;
LocationProviderImpl::~LocationProviderImpl() = default;

std::string LocationProviderImpl::getName() { return "kova.features.location_provider"; }

std::string LocationProviderImpl::getDescription() { return "Location provider provides robot pose and environment maps"; }

std::vector<std::string> LocationProviderImpl::getStringList() { return std::vector<std::string>(); }

}}} // namespace kova::features::detail
