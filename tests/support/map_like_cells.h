#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kova_test {

// Cells as a scanned floor looks: runs of free (0), unknown (127) and occupied (255) of 1
// to 2000 cells, a third of them thin walls of 1 to 3 cells, with 1% noise drawn from the
// other two levels. The same seed every call, so runs are comparable.
std::vector<std::uint8_t> mapLikeCells(std::size_t size);

} // namespace kova_test
