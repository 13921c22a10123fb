#pragma once

#include <kova/features/location_provider/detail/points_map_impl.h>
#include <kova/features/location_provider/map.h>
#include <kova/features/location_provider/point_pdf.h>

#include <cstddef>
#include <cstdint>

// Limits of a point in the points stream form: tags per point, bytes per tag.
#define KOVA_FEATURES_POINTPDF_TAGS_MAX_COUNT 255
#define KOVA_FEATURES_POINTPDF_STRING_MAX_LENGTH 65535

namespace kova { namespace features { namespace location_provider {

// Handle of a points map. The operations of its own need a handle holding a points
// implementation.
//
// Stream form (little-endian): timestamp (int64), resolution (float), point count
// (uint32), then per point: id (uint32), x, y, circular error probability (float), tag
// count (uint16, at most 255), per tag its length (uint16) and bytes.
class PointsMap : public Map
{
public:
    PointsMap();
    explicit PointsMap(const boost::shared_ptr<detail::PointsMapImpl>& impl);

    // A handle on a new points implementation with `timestamp`.
    static PointsMap create(std::int64_t timestamp);
    // A handle sharing the implementation of `map` when it is a points one, else empty.
    static PointsMap fromMap(const Map& map);

    void clear() const;
    std::size_t getPointCount() const;
    // Resizing invalidates the derived grid.
    void resize(std::size_t count) const;
    // Precondition: index < getPointCount(). Every overload invalidates the derived grid;
    // on a temporary handle the point is a copy, so that it outlives the handle.
    PointPDF& point(std::size_t index) &;
    const PointPDF& point(std::size_t index) const&;
    PointPDF point(std::size_t index) &&;

    // False for an empty handle or another implementation, a point with more than 255
    // tags or a tag longer than 65535 bytes, or a failed write.
    bool writeToStream(system::io::IStream& stream) override;
    // False for another implementation or a malformed form (short stream, more than 255
    // tags, a resolution that is not finite and positive, a coordinate or error that is
    // not finite), which leaves the implementation as it was. Points far apart are read
    // as they are, even when their grid is larger than a map can hold.
    bool readFromStream(system::io::IStream& stream) override;

private:
    detail::PointsMapImpl& pointsImpl(const char* operation) const;
};

}}} // namespace kova::features::location_provider
