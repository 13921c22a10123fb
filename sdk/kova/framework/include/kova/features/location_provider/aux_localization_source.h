#pragma once

namespace kova { namespace features { namespace location_provider {

// Source of auxiliary localization; controller-defined values, passed through unchanged.
enum AuxLocalizationSource : int
{
};

}}} // namespace kova::features::location_provider
