// Feeds random bytes to the map, points-map and map-package stream readers. The first
// byte picks the reader; whatever a reader accepts must write back and read back to the
// same bytes.
#include <kova/features/location_provider/map.h>
#include <kova/features/location_provider/points_map.h>
#include <kova/robot_platforms/objects/map_package.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include <cstdlib>
#include <vector>

using kova::system::io::ISerializable;
using kova::system::serialization::BufferStreamAdaptor;

namespace {

template <class T>
void roundTrip(std::vector<std::uint8_t>& input)
{
    T first;
    BufferStreamAdaptor in(input);
    if (!first.readFromStream(in))
        return;
    std::vector<std::uint8_t> written;
    BufferStreamAdaptor out(written);
    if (!first.writeToStream(out))
        std::abort();
    T second;
    BufferStreamAdaptor again(written);
    if (!second.readFromStream(again) || !again.endOfStream())
        std::abort();
    std::vector<std::uint8_t> rewritten;
    BufferStreamAdaptor out2(rewritten);
    if (!second.writeToStream(out2) || rewritten != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::vector<std::uint8_t> input(data + 1, data + size);
    switch (data[0] % 3) {
    case 0:
        roundTrip<kova::features::location_provider::Map>(input);
        break;
    case 1:
        roundTrip<kova::features::location_provider::PointsMap>(input);
        break;
    default:
        roundTrip<kova::robot_platforms::detail::objects::MapPackage>(input);
        break;
    }
    return 0;
}
