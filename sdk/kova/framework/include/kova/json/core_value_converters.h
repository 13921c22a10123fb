#pragma once

// JSON forms of the core value types: pose, location, point list (declared in
// json_converter.h), rectangle and Eigen's small int and float vectors.

#include <kova/core/location.h>
#include <kova/core/pose.h>
#include <kova/core/rectangle.h>
#include <kova/json/json_converter.h>

#include <Eigen/Core>

namespace kova { namespace json {

// {"x","y","z","yaw","pitch","roll"}, all real.
template <>
struct JsonConverter<core::Pose>
{
    static Json::Value toJson(const core::Pose& pose);
    static core::Pose fromJson(const Json::Value& value);
};

// {"x","y"}: z is neither written nor read (always 0).
template <>
struct JsonConverter<core::Location>
{
    static Json::Value toJson(const core::Location& location);
    static core::Location fromJson(const Json::Value& value);
};

// {"x","y","width","height"}; read also from {"min_x","min_y","max_x","max_y"} when "x" is
// absent, null or an empty array or object.
template <>
struct JsonConverter<core::Rectangle>
{
    static Json::Value toJson(const core::Rectangle& rectangle);
    static core::Rectangle fromJson(const Json::Value& value);
};

// Small fixed-size vectors: elements 0 to 3 under "x", "y", "z", "w"; absent keys give 0.
template <class VectorT>
struct SmallVectorConverter
{
    typedef typename VectorT::Scalar Scalar;

    static Json::Value toJson(const VectorT& vector)
    {
        Json::Value result;
        for (int i = 0; i < VectorT::RowsAtCompileTime; ++i)
            result[keys()[i]] = kova::json::toJson<Scalar>(vector[i]);
        return result;
    }

    static VectorT fromJson(const Json::Value& value)
    {
        VectorT result;
        for (int i = 0; i < VectorT::RowsAtCompileTime; ++i)
            result[i] = readMember<Scalar>(value, keys()[i]);
        return result;
    }

private:
    static const char* const* keys()
    {
        static const char* const names[] = {"x", "y", "z", "w"};
        return names;
    }
};

template <> struct JsonConverter<Eigen::Vector2i> : SmallVectorConverter<Eigen::Vector2i> {};
template <> struct JsonConverter<Eigen::Vector3i> : SmallVectorConverter<Eigen::Vector3i> {};
template <> struct JsonConverter<Eigen::Vector4i> : SmallVectorConverter<Eigen::Vector4i> {};
template <> struct JsonConverter<Eigen::Vector2f> : SmallVectorConverter<Eigen::Vector2f> {};
template <> struct JsonConverter<Eigen::Vector3f> : SmallVectorConverter<Eigen::Vector3f> {};
template <> struct JsonConverter<Eigen::Vector4f> : SmallVectorConverter<Eigen::Vector4f> {};

}} // namespace kova::json
