#include <kova/robot_platforms/detail/tessaro_impact_sensor_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::features::impact_sensor::ImpactSensorInfo;
using kova::features::impact_sensor::ImpactSensorValue;
using kova::system::util::CompletionOf;

TessaroImpactSensorImpl::TessaroImpactSensorImpl(boost::shared_ptr<TessaroAsyncClient> client)
    : client_(client)
{
}

TessaroImpactSensorImpl::~TessaroImpactSensorImpl() = default;

std::vector<std::string> TessaroImpactSensorImpl::getStringList()
{
    return std::vector<std::string>();
}

bool TessaroImpactSensorImpl::getFirstFlag()
{
    return true;
}

bool TessaroImpactSensorImpl::getSecondFlag()
{
    return true;
}

bool TessaroImpactSensorImpl::getSensors(std::vector<ImpactSensorInfo>& sensors)
{
    sensors = requestAndWait<std::vector<ImpactSensorInfo>>(
        [client = client_](CompletionOf<std::vector<ImpactSensorInfo>> done) { client->getSensors(done); });
    return true;
}

bool TessaroImpactSensorImpl::getSensorValues(const std::vector<int>& sensorIds,
                                              std::vector<ImpactSensorValue>& values)
{
    try {
        values = requestAndWait<std::vector<ImpactSensorValue>>(
            [client = client_, sensorIds](CompletionOf<std::vector<ImpactSensorValue>> done) {
                client->getSensorValues(sensorIds, done);
            });
        return true;
    } catch (const InvalidArgumentsException&) {
        return false;
    }
}

bool TessaroImpactSensorImpl::getSensorValues(std::map<int, ImpactSensorValue>& values)
{
    values = requestAndWait<std::map<int, ImpactSensorValue>>(
        [client = client_](CompletionOf<std::map<int, ImpactSensorValue>> done) { client->getSensorValues(done); });
    return true;
}

bool TessaroImpactSensorImpl::getSensorValue(int sensorId, ImpactSensorValue& value)
{
    try {
        value = requestAndWait<ImpactSensorValue>([client = client_, sensorId](CompletionOf<ImpactSensorValue> done) {
            client->getSensorValue(sensorId, done);
        });
        return true;
    } catch (const InvalidArgumentsException&) {
        return false;
    }
}

}}} // namespace kova::robot_platforms::detail
