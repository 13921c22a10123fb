/*
 * Draws a level and a run length in turn and appends the run cell by cell until the size is
 * reached.
 */
#include "support/map_like_cells.h"

#include <random>

namespace kova_test {

std::vector<std::uint8_t> mapLikeCells(std::size_t size)
{
    std::mt19937 random(1234);
    const std::uint8_t levels[] = {0, 127, 255};
    std::vector<std::uint8_t> cells;
    cells.reserve(size);
    while (cells.size() < size) {
        const unsigned level = random() % 3;
        const std::size_t run = random() % 3 == 0 ? 1 + random() % 3 : 4 + random() % 1997;
        // Adding 1 or 2 modulo 3 never yields the run's own level: 2 becomes 0 or 1.
        for (std::size_t i = 0; i < run && cells.size() < size; ++i)
            cells.push_back(random() % 100 == 0 ? levels[(level + 1 + random() % 2) % 3] : levels[level]);
    }
    return cells;
}

} // namespace kova_test
