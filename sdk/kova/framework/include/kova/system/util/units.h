#pragma once

#include <string>
#include <vector>

namespace kova { namespace system { namespace util { namespace units {

// Units a configuration number may carry; each converts to the base unit of its quantity
// (metre, radian, kilogram, second, ampere, kelvin, mole, candela) by an exact factor.
enum Unit : int
{
    Metre = 0,       // "m"
    Micrometre,      // "um"
    Millimetre,      // "mm"
    Centimetre,      // "cm"
    Decimetre,       // "dm"
    Kilometre,       // "km"
    Mil,             // "mil"
    Inch,            // "inch"
    Foot,            // "foot"
    Mile,            // "mile"
    Radian,          // "rad"
    Degree,          // "degree" or "deg"
    Pi,              // "pi"
    Kilogram,        // "kg"
    Microgram,       // "ug"
    Milligram,       // "mg"
    Gram,            // "g"
    Ounce,           // "oz"
    Pound,           // "pound"
    Second,          // "s"
    Microsecond,     // "us"
    Millisecond,     // "ms"
    Minute,          // "minute"
    Hour,            // "hour"
    Day,             // "day"
    Ampere,          // "amp"
    Microampere,     // "ua"
    Milliampere,     // "ma"
    Kelvin,          // "kelvin"
    Celsius,         // "celsius" (differences only: no offset)
    Fahrenheit,      // "fahrenheit" (differences only: no offset)
    Mole,            // "mol"
    Candela,         // "cd"
};

// An exact factor, numerator over denominator.
struct Ratio
{
    double numerator = 1;
    double denominator = 1;

    Ratio operator*(const Ratio& other) const;
    Ratio operator/(const Ratio& other) const;
    double value() const { return numerator / denominator; }
};

// Converts a number with units ("15 cm", "72 km/hour", "-.5 m") to base units; `out` is
// written only on success.
bool parse(const std::string& text, float& out);
// Splits the text into its number text and the units it is multiplied and divided by.
bool tokenize(const std::string& text, std::string& number, std::vector<Unit>& multiple_units,
              std::vector<Unit>& divide_units);
// Looks a unit text up, exactly and case-sensitively.
bool parseUnit(const std::string& text, Unit& unit);
// The unit's factor; std::invalid_argument("invalid unit") for an unknown id.
Ratio factor(Unit unit);
// number times the factors of multiple_units, divided by those of divide_units.
float evaluate(double number, const std::vector<Unit>& multiple_units,
               const std::vector<Unit>& divide_units);

}}}} // namespace kova::system::util::units
