#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kova_test {

// Cells as a scanned floor looks: long runs of free (0), unknown (127) and occupied (255)
// with 1% noise. The same seed every call, so runs are comparable.
std::vector<std::uint8_t> mapLikeCells(std::size_t size);

} // namespace kova_test
