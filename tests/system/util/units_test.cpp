#include <kova/system/util/units.h>

#include <stdexcept>

#include <gtest/gtest.h>

namespace units = kova::system::util::units;

namespace {

struct UnitCase
{
    const char* text;
    units::Unit unit;
    double numerator;
    double denominator;
};

TEST(Units, TableOfUnits)
{
    const UnitCase cases[] = {
        {"m", units::Metre, 1, 1},
        {"um", units::Micrometre, 1, 1000000},
        {"mm", units::Millimetre, 1, 1000},
        {"cm", units::Centimetre, 1, 100},
        {"dm", units::Decimetre, 1, 10},
        {"km", units::Kilometre, 1000, 1},
        {"mil", units::Mil, 254, 10000000},
        {"inch", units::Inch, 254, 10000},
        {"foot", units::Foot, 3048, 10000},
        {"mile", units::Mile, 1609344, 1000},
        {"rad", units::Radian, 1, 1},
        {"degree", units::Degree, 174532925, 10000000000.0},
        {"deg", units::Degree, 174532925, 10000000000.0},
        {"pi", units::Pi, 314159265359.0, 100000000000.0},
        {"kg", units::Kilogram, 1, 1},
        {"ug", units::Microgram, 1, 1000000000},
        {"mg", units::Milligram, 1, 1000000},
        {"g", units::Gram, 1, 1000},
        {"oz", units::Ounce, 283495231, 10000000000.0},
        {"pound", units::Pound, 45359237, 100000000},
        {"s", units::Second, 1, 1},
        {"us", units::Microsecond, 1, 1000000},
        {"ms", units::Millisecond, 1, 1000},
        {"minute", units::Minute, 60, 1},
        {"hour", units::Hour, 3600, 1},
        {"day", units::Day, 86400, 1},
        {"amp", units::Ampere, 1, 1},
        {"ua", units::Microampere, 1, 1000000},
        {"ma", units::Milliampere, 1, 1000},
        {"kelvin", units::Kelvin, 1, 1},
        {"celsius", units::Celsius, 1, 1},
        {"fahrenheit", units::Fahrenheit, 5, 9},
        {"mol", units::Mole, 1, 1},
        {"cd", units::Candela, 1, 1},
    };
    int id = 0;
    for (const UnitCase& c : cases) {
        units::Unit unit = units::Candela;
        ASSERT_TRUE(units::parseUnit(c.text, unit)) << c.text;
        EXPECT_EQ(unit, c.unit) << c.text;
        if (std::string(c.text) != "deg") {
            EXPECT_EQ(static_cast<int>(unit), id++) << c.text;
        }
        const units::Ratio ratio = units::factor(unit);
        EXPECT_EQ(ratio.numerator, c.numerator) << c.text;
        EXPECT_EQ(ratio.denominator, c.denominator) << c.text;
    }
    units::Unit unit;
    for (const char* text : {"M", "Deg", "", "meter", "m "})
        EXPECT_FALSE(units::parseUnit(text, unit)) << text;
    EXPECT_THROW(units::factor(static_cast<units::Unit>(33)), std::invalid_argument);
    EXPECT_THROW(units::factor(static_cast<units::Unit>(-1)), std::invalid_argument);
}

struct ParseCase
{
    const char* text;
    bool ok;
    float value;
};

TEST(Units, ParseNumbersWithUnits)
{
    const ParseCase cases[] = {
        {"15 cm", true, 0.15f},
        {"90 deg", true, 1.570796325f},
        {"0.5 pi", true, 1.570796326795f},
        {"2 kg", true, 2},
        {"500 g", true, 0.5f},
        {"1 hour", true, 3600},
        {"72 km/hour", true, 20},
        {"10 m/s", true, 10},
        {"10 m /s", true, 10},
        {"1 m/s kg", true, 1},
        {"1 m/s kg*kg", true, 1},
        {"2 m*m", true, 2},
        {"5 celsius/s", true, 5},
        {"9 fahrenheit", true, 5},
        {"-.5 m", true, -0.5f},
        {"+3", true, 3},
        {"  7.  ", true, 7},
        {"15cm", true, 0.15f},
        {"", true, 0},
        {"   ", true, 0},
        {"10 m / s", false, 0},
        {"10 m/", false, 0},
        {"5 m/celsius", false, 0},
        {"5 m/fahrenheit", false, 0},
        {"abc", false, 0},
        {"1e3", false, 0},
        {"1.2.3", false, 0},
        {"--1", false, 0},
        {"- 1", false, 0},
        {"1 parsec", false, 0},
        {"1 m2", false, 0},
        {"1 m,", false, 0},
        {"1 \xC3\xA4", false, 0},
    };
    for (const ParseCase& c : cases) {
        float out = 42;
        EXPECT_EQ(units::parse(c.text, out), c.ok) << c.text;
        EXPECT_FLOAT_EQ(out, c.ok ? c.value : 42) << c.text;
    }
}

TEST(Units, TokenizeKeepsNumberTextAndUnitLists)
{
    std::string number;
    std::vector<units::Unit> multiple;
    std::vector<units::Unit> divide;
    ASSERT_TRUE(units::tokenize(" -1.50 kg*m/s s", number, multiple, divide));
    EXPECT_EQ(number, "-1.50");
    EXPECT_EQ(multiple, std::vector<units::Unit>({units::Kilogram, units::Metre}));
    EXPECT_EQ(divide, std::vector<units::Unit>({units::Second, units::Second}));
    EXPECT_FLOAT_EQ(units::evaluate(3, {units::Kilometre}, {units::Hour}), 3000.0f / 3600.0f);
}

} // namespace
