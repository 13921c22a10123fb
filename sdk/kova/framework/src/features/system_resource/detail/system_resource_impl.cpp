/*
 * Supplies the fixed name and description of the system resource implementation and an empty
 * string list, none of which depend on the object's state.
 */
#include <kova/features/system_resource/detail/system_resource_impl.h>

namespace kova { namespace features { namespace detail {

SystemResourceImpl::SystemResourceImpl() = default;
SystemResourceImpl::~SystemResourceImpl() = default;

std::string SystemResourceImpl::getName() { return "kova.features.system_resource"; }

std::string SystemResourceImpl::getDescription() { return "System resource of robots"; }

std::vector<std::string> SystemResourceImpl::getStringList() { return std::vector<std::string>(); }

}}} // namespace kova::features::detail
