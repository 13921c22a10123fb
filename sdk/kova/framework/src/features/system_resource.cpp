#include <kova/features/system_resource.h>

namespace kova { namespace features {

SystemResource::SystemResource() = default;
SystemResource::SystemResource(const boost::shared_ptr<detail::SystemResourceImpl>& impl) : Feature(impl) {}
SystemResource::SystemResource(const SystemResource& other) = default;
SystemResource& SystemResource::operator=(const SystemResource& other) = default;
SystemResource::~SystemResource() = default;

}} // namespace kova::features
