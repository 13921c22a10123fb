#pragma once

namespace kova { namespace features { namespace location_provider {

// What a map holds: a grid of cells or a list of points.
enum MapType
{
    MapTypeBitmapMap = 0,
    MapTypePointsMap = 1
};

}}} // namespace kova::features::location_provider
