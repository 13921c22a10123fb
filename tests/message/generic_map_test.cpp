/*
 * Checks that a string-keyed map finds a value only by the type it was stored with, and that
 * copied maps do not share values.
 */
#include <kova/system/generic_map.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using kova::system::GenericMap;

TEST(GenericMapTest, ValuesAreFoundOnlyUnderTheirExactType)
{
    GenericMap<std::string> map;
    EXPECT_FALSE(map.contains<int>("a"));
    EXPECT_THROW(map.get<int>("a"), std::out_of_range);

    map.set("a", 5);
    EXPECT_TRUE(map.contains<int>("a"));
    EXPECT_FALSE(map.contains<long>("a"));
    EXPECT_THROW(map.get<long>("a"), std::out_of_range);
    // `get` returns a reference into the map, so this assignment changes the stored value.
    map.get<int>("a") = 6;
    EXPECT_EQ(6, map.get<int>("a"));

    // A key holds one value: storing text under "a" drops the int.
    map.set("a", std::string("text"));
    EXPECT_FALSE(map.contains<int>("a"));
    EXPECT_EQ("text", map.get<std::string>("a"));
}

TEST(GenericMapTest, CopiesHoldTheirOwnValues)
{
    GenericMap<std::string> map;
    map.set("n", 1);
    map.set("s", std::string("one"));

    GenericMap<std::string> copy(map);
    copy.get<int>("n") = 2;
    EXPECT_EQ(1, map.get<int>("n"));
    EXPECT_EQ("one", copy.get<std::string>("s"));

    map = copy;
    EXPECT_EQ(2, map.get<int>("n"));
}

} // namespace
