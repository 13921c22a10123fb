#include <kova/robot_platforms/objects/detail/sparse_grid_map_2d.h>

#include <boost/functional/hash.hpp>

#include <algorithm>
#include <cassert>
#include <limits>

namespace kova { namespace robot_platforms { namespace objects { namespace detail {

std::size_t TileIndexHash::operator()(const Eigen::Vector2i& index) const
{
    std::size_t seed = 0;
    boost::hash_combine(seed, index.x());
    boost::hash_combine(seed, index.y());
    return seed;
}

SparseGridMap2D::SparseGridMap2D(float resolution)
    : resolution_(resolution)
{
    assert(std::numeric_limits<float>::epsilon() < resolution_);
}

void SparseGridMap2D::setTile(int x, int y, const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::uint8_t>& tile = tiles_[Eigen::Vector2i(x, y)];
    tile.assign(bytes.begin(), bytes.begin() + std::min(bytes.size(), kTileSize));
    tile.resize(kTileSize, 0);
}

}}}} // namespace kova::robot_platforms::objects::detail
