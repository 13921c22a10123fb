#pragma once

namespace kova { namespace features { namespace location_provider {

// What a map holds: a grid of cells or a list of points. Travels as a plain integer;
// other values are passed on.
enum MapType : int
{
    MapTypeBitmapMap = 0,
    MapTypePointsMap = 1
};

}}} // namespace kova::features::location_provider
