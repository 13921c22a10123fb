#include <kova/json/location_provider_converters.h>

namespace kova { namespace json {

using namespace kova::features::location_provider;

Json::Value JsonConverter<PointPDF>::toJson(const PointPDF& value)
{
    Json::Value result;
    result["id"] = writeUnsigned(value.id);
    result["location"] = kova::json::toJson(value.location);
    result["circular_error_probability"] = writeFloat(value.circular_error_probability);
    result["tags"] = kova::json::toJson(value.tags);
    return result;
}

PointPDF JsonConverter<PointPDF>::fromJson(const Json::Value& value)
{
    PointPDF result;
    result.id = readMember<std::uint32_t>(value, "id");
    result.location = readMember<core::Location>(value, "location");
    result.circular_error_probability = readMember<float>(value, "circular_error_probability");
    result.tags = readMember<std::vector<std::string>>(value, "tags");
    return result;
}

Json::Value JsonConverter<AuxLocalizationStatus>::toJson(const AuxLocalizationStatus& value)
{
    Json::Value result;
    result["source"] = kova::json::toJson(value.source);
    result["enableMapUpdate"] = value.enableMapUpdate;
    result["isSupported"] = value.isSupported;
    result["secondsSinceLastReport"] = value.secondsSinceLastReport;
    return result;
}

AuxLocalizationStatus JsonConverter<AuxLocalizationStatus>::fromJson(const Json::Value& value)
{
    AuxLocalizationStatus result;
    result.source = readMember<AuxLocalizationSource>(value, "source");
    result.enableMapUpdate = readMember<bool>(value, "enableMapUpdate");
    result.isSupported = readMember<bool>(value, "isSupported");
    result.secondsSinceLastReport = readMember<int>(value, "secondsSinceLastReport");
    return result;
}

}} // namespace kova::json
