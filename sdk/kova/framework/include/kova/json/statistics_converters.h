#pragma once

#include <kova/features/statistics_provider/statistics_option.h>
#include <kova/json/json_converter.h>

namespace kova { namespace json {

template <>
struct JsonConverter<features::statistics_provider::StatisticsOption>
    : IntEnumConverter<features::statistics_provider::StatisticsOption>
{
};

}} // namespace kova::json
