#include <kova/system/util/units.h>

#include <algorithm>
#include <stdexcept>

#include <kova/json/json_reading.h>
#include <kova/system/util/string_utils.h>

namespace kova { namespace system { namespace util { namespace units {

namespace {

struct UnitRow
{
    const char* text;
    Unit unit;
    double numerator;
    double denominator;
};

const UnitRow unitTable[] = {
    {"m", Metre, 1, 1},
    {"um", Micrometre, 1, 1000000},
    {"mm", Millimetre, 1, 1000},
    {"cm", Centimetre, 1, 100},
    {"dm", Decimetre, 1, 10},
    {"km", Kilometre, 1000, 1},
    {"mil", Mil, 254, 10000000},
    {"inch", Inch, 254, 10000},
    {"foot", Foot, 3048, 10000},
    {"mile", Mile, 1609344, 1000},
    {"rad", Radian, 1, 1},
    {"degree", Degree, 174532925, 10000000000.0},
    {"pi", Pi, 314159265359.0, 100000000000.0},
    {"kg", Kilogram, 1, 1},
    {"ug", Microgram, 1, 1000000000},
    {"mg", Milligram, 1, 1000000},
    {"g", Gram, 1, 1000},
    {"oz", Ounce, 283495231, 10000000000.0},
    {"pound", Pound, 45359237, 100000000},
    {"s", Second, 1, 1},
    {"us", Microsecond, 1, 1000000},
    {"ms", Millisecond, 1, 1000},
    {"minute", Minute, 60, 1},
    {"hour", Hour, 3600, 1},
    {"day", Day, 86400, 1},
    {"amp", Ampere, 1, 1},
    {"ua", Microampere, 1, 1000000},
    {"ma", Milliampere, 1, 1000},
    {"kelvin", Kelvin, 1, 1},
    {"celsius", Celsius, 1, 1},
    {"fahrenheit", Fahrenheit, 5, 9},
    {"mol", Mole, 1, 1},
    {"cd", Candela, 1, 1},
    {"deg", Degree, 174532925, 10000000000.0},
};

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

enum State
{
    BeforeNumber,
    IntegerPart,
    FractionPart,
    BetweenUnits,
    InUnit
};

bool appendUnit(const std::string& text, std::vector<Unit>& list)
{
    Unit unit;
    if (!parseUnit(text, unit))
        return false;
    list.push_back(unit);
    return true;
}

bool isTemperature(Unit unit)
{
    return unit == Celsius || unit == Fahrenheit;
}

} // namespace

Ratio Ratio::operator*(const Ratio& other) const
{
    return Ratio{numerator * other.numerator, denominator * other.denominator};
}

Ratio Ratio::operator/(const Ratio& other) const
{
    return *this * Ratio{other.denominator, other.numerator};
}

bool parseUnit(const std::string& text, Unit& unit)
{
    for (const UnitRow& row : unitTable) {
        if (text == row.text) {
            unit = row.unit;
            return true;
        }
    }
    return false;
}

Ratio factor(Unit unit)
{
    for (const UnitRow& row : unitTable) {
        if (row.unit == unit)
            return Ratio{row.numerator, row.denominator};
    }
    throw std::invalid_argument("invalid unit");
}

bool tokenize(const std::string& text, std::string& number, std::vector<Unit>& multiple_units,
              std::vector<Unit>& divide_units)
{
    std::vector<Unit>* current = &multiple_units;
    State state = BeforeNumber;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (state) {
        case BeforeNumber:
            if (isDigit(c) || c == '-' || c == '+' || c == '.') {
                start = i;
                state = c == '.' ? FractionPart : IntegerPart;
            } else if (!isWhiteSpace(c)) {
                return false;
            }
            continue;
        case IntegerPart:
        case FractionPart:
            if (isDigit(c) || (state == IntegerPart && c == '.')) {
                if (c == '.')
                    state = FractionPart;
                continue;
            }
            number = text.substr(start, i - start);
            state = BetweenUnits;
            break; // this byte is examined again between units
        case InUnit:
            if (isDigit(c))
                return false;
            if (!isWhiteSpace(c) && c != '/' && c != '*')
                continue;
            if (!appendUnit(text.substr(start, i - start), *current))
                return false;
            state = BetweenUnits;
            break; // a "/" or "*" is examined again between units
        case BetweenUnits:
            break;
        }
        // Between units.
        if (isLetter(c)) {
            start = i;
            state = InUnit;
        } else if (c == '/' || c == '*') {
            current = c == '/' ? &divide_units : &multiple_units;
            start = i + 1;
            state = InUnit;
        } else if (!isWhiteSpace(c)) {
            return false;
        }
    }
    if (state == InUnit)
        return appendUnit(text.substr(start), *current);
    if (state == IntegerPart || state == FractionPart)
        number = text.substr(start);
    return true;
}

float evaluate(double number, const std::vector<Unit>& multiple_units,
               const std::vector<Unit>& divide_units)
{
    Ratio ratio{number, 1};
    for (Unit unit : multiple_units)
        ratio = ratio * factor(unit);
    for (Unit unit : divide_units)
        ratio = ratio / factor(unit);
    return json::narrowToFloat(ratio.value());
}

bool parse(const std::string& text, float& out)
{
    std::string number;
    std::vector<Unit> multiple_units;
    std::vector<Unit> divide_units;
    double value = 0;
    if (!tokenize(text, number, multiple_units, divide_units) || !fromString(number, value))
        return false;
    if (std::any_of(divide_units.begin(), divide_units.end(), isTemperature))
        return false;
    out = evaluate(value, multiple_units, divide_units);
    return true;
}

}}}} // namespace kova::system::util::units
