#pragma once

#include <boost/unordered_map.hpp>
#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kova { namespace robot_platforms { namespace objects { namespace detail {

// Hash of a tile index (x, y).
struct TileIndexHash
{
    std::size_t operator()(const Eigen::Vector2i& index) const;
};

// A grid map stored as square tiles of cell bytes, keyed by tile index.
class SparseGridMap2D
{
public:
    typedef boost::unordered_map<Eigen::Vector2i, std::vector<std::uint8_t>, TileIndexHash> TileMap;

    // Bytes kept per tile.
    static constexpr std::size_t kTileSize = 1024;

    // Precondition: resolution > std::numeric_limits<float>::epsilon().
    explicit SparseGridMap2D(float resolution);

    // Stores a copy of `bytes` as the tile (x, y), padded with zeros or cut to kTileSize.
    void setTile(int x, int y, const std::vector<std::uint8_t>& bytes);

    float resolution() const { return resolution_; }
    const TileMap& tiles() const { return tiles_; }
    TileMap& tiles() { return tiles_; }

private:
    float resolution_;
    TileMap tiles_;
};

}}}} // namespace kova::robot_platforms::objects::detail
