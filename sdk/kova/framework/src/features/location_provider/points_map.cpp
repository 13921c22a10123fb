#include <kova/features/location_provider/points_map.h>

#include <kova/system/detail/require_impl.h>
#include <kova/system/io/i_stream_io.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <limits>

namespace kova { namespace features { namespace location_provider {

namespace {

const std::size_t kMaxTags = KOVA_FEATURES_POINTPDF_TAGS_MAX_COUNT;
const std::size_t kMaxTagLength = KOVA_FEATURES_POINTPDF_STRING_MAX_LENGTH;
// id, x, y, error and tag count.
const std::size_t kMinPointBytes = 4 + 4 + 4 + 4 + 2;

// True when the stream cannot back `count` items of at least `size` bytes each.
bool exceedsRemaining(system::io::IStream& stream, std::size_t count, std::size_t size)
{
    const std::size_t left = stream.remaining();
    return left != system::io::IStream::kUnknownRemaining && count > left / size;
}

bool fitsStreamForm(const PointPDF& point)
{
    if (point.tags.size() > kMaxTags)
        return false;
    for (const std::string& tag : point.tags) {
        if (tag.size() > kMaxTagLength)
            return false;
    }
    return true;
}

void writePoint(system::io::IStream& stream, const PointPDF& point)
{
    stream << static_cast<std::uint32_t>(point.id) << static_cast<float>(point.location.x())
           << static_cast<float>(point.location.y()) << point.circular_error_probability
           << static_cast<std::uint16_t>(point.tags.size());
    for (const std::string& tag : point.tags) {
        stream << static_cast<std::uint16_t>(tag.size());
        stream.writeExact(tag.data(), tag.size());
    }
}

// False when the point claims more tags, or longer tags, than the form or the stream allows.
bool readPoint(system::io::IStream& stream, PointPDF& point)
{
    std::uint32_t id;
    float x, y, error;
    std::uint16_t tagCount;
    stream >> id >> x >> y >> error >> tagCount;
    if (tagCount > kMaxTags)
        return false;
    point.id = id;
    point.location = core::Location(x, y, 0);
    point.circular_error_probability = error;
    point.tags.resize(tagCount);
    for (std::string& tag : point.tags) {
        std::uint16_t length;
        stream >> length;
        if (exceedsRemaining(stream, length, 1))
            return false;
        tag.resize(length);
        stream.readExact(&tag[0], length);
    }
    return true;
}

} // namespace

PointsMap::PointsMap() = default;

PointsMap::PointsMap(const boost::shared_ptr<detail::PointsMapImpl>& impl)
    : Map(impl)
{
}

PointsMap PointsMap::create(std::int64_t timestamp)
{
    return PointsMap(boost::make_shared<detail::PointsMapImpl>(timestamp));
}

PointsMap PointsMap::fromMap(const Map& map)
{
    return PointsMap(boost::dynamic_pointer_cast<detail::PointsMapImpl>(map.impl()));
}

void PointsMap::clear() const { pointsImpl("clear").clear(); }
std::size_t PointsMap::getPointCount() const { return pointsImpl("getPointCount").getPointCount(); }
void PointsMap::resize(std::size_t count) const { pointsImpl("resize").resize(count); }
PointPDF& PointsMap::point(std::size_t index) & { return pointsImpl("point").point(index); }
const PointPDF& PointsMap::point(std::size_t index) const& { return pointsImpl("point").point(index); }
PointPDF PointsMap::point(std::size_t index) && { return pointsImpl("point").point(index); }

bool PointsMap::writeToStream(system::io::IStream& stream)
{
    detail::PointsMapImpl* impl = dynamic_cast<detail::PointsMapImpl*>(impl_.get());
    if (!impl)
        return false;
    const std::size_t count = impl->getPointCount();
    if (count > std::numeric_limits<std::uint32_t>::max())
        return false;
    // Checked before writing, so that a refused map leaves the stream untouched.
    for (std::size_t i = 0; i < count; ++i) {
        if (!fitsStreamForm(static_cast<const detail::PointsMapImpl&>(*impl).point(i)))
            return false;
    }
    try {
        stream << impl->getMapTimestamp() << impl->getMapResolution().x()
               << static_cast<std::uint32_t>(count);
        for (std::size_t i = 0; i < count; ++i)
            writePoint(stream, static_cast<const detail::PointsMapImpl&>(*impl).point(i));
        return true;
    } catch (...) {
        return false;
    }
}

bool PointsMap::readFromStream(system::io::IStream& stream)
{
    detail::PointsMapImpl* target = dynamic_cast<detail::PointsMapImpl*>(impl_.get());
    if (impl_ && !target)
        return false;
    try {
        std::int64_t timestamp;
        float resolution;
        std::uint32_t count;
        stream >> timestamp >> resolution >> count;
        if (!std::isfinite(resolution) || resolution <= 0)
            return false;
        if (exceedsRemaining(stream, count, kMinPointBytes))
            return false;

        boost::shared_ptr<detail::PointsMapImpl> fresh =
            boost::make_shared<detail::PointsMapImpl>(timestamp);
        fresh->getMapResolution() = Eigen::Vector2f(resolution, resolution);
        // Points grow as they are read: a count that a stream of unknown length cannot
        // back costs no more than the bytes it holds.
        for (std::uint32_t i = 0; i < count; ++i) {
            fresh->resize(i + 1);
            if (!readPoint(stream, fresh->point(i)))
                return false;
        }
        fresh->checkGrid();

        if (target)
            target->swap(*fresh);
        else
            impl_ = fresh;
        return true;
    } catch (...) {
        return false;
    }
}

detail::PointsMapImpl& PointsMap::pointsImpl(const char* operation) const
{
    return *system::detail::requireImpl<detail::PointsMapImpl>(impl_, "PointsMap", operation);
}

}}} // namespace kova::features::location_provider
