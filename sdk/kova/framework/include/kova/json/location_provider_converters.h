#pragma once

// JSON forms of points-map points and the auxiliary localization status.

#include <kova/features/location_provider/aux_localization_status.h>
#include <kova/features/location_provider/point_pdf.h>
#include <kova/json/core_value_converters.h>

namespace kova { namespace json {

// {"id","location": location form,"circular_error_probability","tags": list of strings}
KOVA_JSON_CONVERTER(features::location_provider::PointPDF)
// {"source","enableMapUpdate","isSupported","secondsSinceLastReport"}
KOVA_JSON_CONVERTER(features::location_provider::AuxLocalizationStatus)

template <>
struct JsonConverter<features::location_provider::AuxLocalizationSource>
    : IntEnumConverter<features::location_provider::AuxLocalizationSource>
{
};

}} // namespace kova::json
