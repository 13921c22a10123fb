#pragma once

namespace kova { namespace features { namespace location_provider {

// What a map is for. Travels as a plain integer; values other than these are passed on.
enum MapKind : int
{
    MapKindExploreMap = 0,
    MapKindSweepMap = 10,
    MapKindPointsMap = 20
};

}}} // namespace kova::features::location_provider
