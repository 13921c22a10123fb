#include <kova/features/location_provider/detail/map_impl.h>

namespace kova { namespace features { namespace location_provider { namespace detail {

MapImpl::~MapImpl() = default;

}}}} // namespace kova::features::location_provider::detail
