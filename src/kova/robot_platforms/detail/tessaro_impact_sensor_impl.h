#pragma once

#include <kova/features/impact_sensor/detail/impact_sensor_impl.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace robot_platforms { namespace detail {

// The impact sensor over the controller client: one request per operation, waited for on
// the caller's thread. The two reads with a sensor selection answer false when the
// controller refuses it (InvalidArgumentsException); every other failure passes.
class TessaroImpactSensorImpl : public kova::features::detail::ImpactSensorImpl
{
public:
    explicit TessaroImpactSensorImpl(boost::shared_ptr<TessaroAsyncClient> client);
    ~TessaroImpactSensorImpl() override;

    std::vector<std::string> getStringList() override;
    bool getFirstFlag() override;
    bool getSecondFlag() override;

    bool getSensors(std::vector<kova::features::impact_sensor::ImpactSensorInfo>& sensors) override;
    bool getSensorValues(const std::vector<int>& sensorIds,
                         std::vector<kova::features::impact_sensor::ImpactSensorValue>& values) override;
    bool getSensorValues(std::map<int, kova::features::impact_sensor::ImpactSensorValue>& values) override;
    bool getSensorValue(int sensorId, kova::features::impact_sensor::ImpactSensorValue& value) override;

private:
    boost::shared_ptr<TessaroAsyncClient> client_;
};

}}} // namespace kova::robot_platforms::detail
