#include <kova/robot_platforms/detail/tessaro_impact_sensor_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::features::impact_sensor::ImpactSensorInfo;
using kova::features::impact_sensor::ImpactSensorValue;

namespace {

// The client's two getSensorValues overloads, each named so that requestFrom can take it.
void sensorValuesOf(TessaroAsyncClient& client, const std::vector<int>& sensorIds,
                    TessaroAsyncClient::Completion<std::vector<ImpactSensorValue>> done)
{
    client.getSensorValues(sensorIds, done);
}

void allSensorValues(TessaroAsyncClient& client, TessaroAsyncClient::Completion<std::map<int, ImpactSensorValue>> done)
{
    client.getSensorValues(done);
}

} // namespace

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
    sensors = requestFrom<std::vector<ImpactSensorInfo>>(client_, &TessaroAsyncClient::getSensors);
    return true;
}

bool TessaroImpactSensorImpl::getSensorValues(const std::vector<int>& sensorIds,
                                              std::vector<ImpactSensorValue>& values)
{
    try {
        values = requestFrom<std::vector<ImpactSensorValue>>(client_, sensorValuesOf, sensorIds);
        return true;
    } catch (const InvalidArgumentsException&) {
        return false;
    }
}

bool TessaroImpactSensorImpl::getSensorValues(std::map<int, ImpactSensorValue>& values)
{
    values = requestFrom<std::map<int, ImpactSensorValue>>(client_, allSensorValues);
    return true;
}

bool TessaroImpactSensorImpl::getSensorValue(int sensorId, ImpactSensorValue& value)
{
    try {
        value = requestFrom<ImpactSensorValue>(client_, &TessaroAsyncClient::getSensorValue, sensorId);
        return true;
    } catch (const InvalidArgumentsException&) {
        return false;
    }
}

}}} // namespace kova::robot_platforms::detail
