#include <kova/features/location_provider/map.h>

#include <kova/features/location_provider/detail/bitmap_map_impl.h>
#include <kova/system/detail/require_impl.h>
#include <kova/system/io/i_stream_io.h>

#include <boost/make_shared.hpp>

namespace kova { namespace features { namespace location_provider {

namespace {

boost::shared_ptr<detail::MapImpl> require(const boost::shared_ptr<detail::MapImpl>& impl, const char* operation)
{
    return system::detail::requireImpl<detail::MapImpl>(impl, "Map", operation);
}

} // namespace

Map::Map() = default;

Map::Map(const boost::shared_ptr<detail::MapImpl>& impl)
    : ObjectHandle(impl)
{
}

Map::Map(const Map& other) = default;

Map& Map::operator=(const Map& other)
{
    ObjectHandle::operator=(other);
    return *this;
}

Map::~Map() = default;

core::Rectangle& Map::getMapArea() const& { return require(impl_, "getMapArea")->getMapArea(); }
core::Rectangle Map::getMapArea() && { return require(impl_, "getMapArea")->getMapArea(); }
Eigen::Vector2f& Map::getMapOrigin() const& { return require(impl_, "getMapOrigin")->getMapOrigin(); }
Eigen::Vector2f Map::getMapOrigin() && { return require(impl_, "getMapOrigin")->getMapOrigin(); }
Eigen::Vector2i& Map::getMapDimension() const& { return require(impl_, "getMapDimension")->getMapDimension(); }
Eigen::Vector2i Map::getMapDimension() && { return require(impl_, "getMapDimension")->getMapDimension(); }
Eigen::Vector2f& Map::getMapResolution() const& { return require(impl_, "getMapResolution")->getMapResolution(); }
Eigen::Vector2f Map::getMapResolution() && { return require(impl_, "getMapResolution")->getMapResolution(); }
std::int64_t Map::getMapTimestamp() const { return require(impl_, "getMapTimestamp")->getMapTimestamp(); }
std::vector<std::uint8_t>& Map::getMapData() const& { return require(impl_, "getMapData")->getMapData(); }
std::vector<std::uint8_t> Map::getMapData() && { return require(impl_, "getMapData")->getMapData(); }
MapType Map::getMapType() const { return require(impl_, "getMapType")->getMapType(); }

bool Map::writeToStream(system::io::IStream& stream)
{
    if (!impl_)
        return false;
    try {
        const Eigen::Vector2f& origin = impl_->getMapOrigin();
        const Eigen::Vector2i& dimension = impl_->getMapDimension();
        const float resolution = impl_->getMapResolution().x();
        stream << origin.x() << origin.y() << static_cast<std::int32_t>(dimension.x())
               << static_cast<std::int32_t>(dimension.y()) << resolution << impl_->getMapData();
        return true;
    } catch (...) {
        return false;
    }
}

bool Map::readFromStream(system::io::IStream& stream)
{
    try {
        float originX, originY, resolution;
        std::int32_t dimensionX, dimensionY;
        std::vector<std::uint8_t> cells;
        stream >> originX >> originY >> dimensionX >> dimensionY >> resolution >> cells;
        if (!detail::BitmapMapImpl::isConsistentGrid(dimensionX, dimensionY, resolution, cells.size()))
            return false;

        boost::shared_ptr<detail::MapImpl> target = impl_;
        if (!target)
            target = boost::make_shared<detail::BitmapMapImpl>();
        // Every getter first: a derived grid is recomputed (or fails) before anything changes.
        core::Rectangle& area = target->getMapArea();
        Eigen::Vector2f& origin = target->getMapOrigin();
        Eigen::Vector2i& dimension = target->getMapDimension();
        Eigen::Vector2f& cellSize = target->getMapResolution();
        std::vector<std::uint8_t>& data = target->getMapData();

        origin = Eigen::Vector2f(originX, originY);
        dimension = Eigen::Vector2i(dimensionX, dimensionY);
        cellSize = Eigen::Vector2f(resolution, resolution);
        data.swap(cells);
        area = core::Rectangle(originX, originY, dimensionX * resolution, dimensionY * resolution);
        impl_ = target;
        return true;
    } catch (...) {
        return false;
    }
}

}}} // namespace kova::features::location_provider
