#pragma once

#include <kova/features/location_provider/aux_localization_source.h>

namespace kova { namespace features { namespace location_provider {

struct AuxLocalizationStatus
{
    AuxLocalizationSource source = AuxLocalizationSource(0);
    bool enableMapUpdate = false;
    bool isSupported = false;
    int secondsSinceLastReport = 0;
};

}}} // namespace kova::features::location_provider
