/*
 * Groups diagnosis readings into plain structs with public members and no behaviour of their own.
 * Poses are reused from the core type, and vectors are fixed-size Eigen types. A
 * default-constructed record is fully defined, with empty lists and strings.
 */
#pragma once

#include <kova/core/pose.h>

#include <Eigen/Core>

#include <cstdint>
#include <string>
#include <vector>

namespace kova { namespace core {

// Records of the controller's diagnosis information. Every member starts at zero.

struct DiagnosisInfoScanData
{
    float dist = 0.0f;
    float angle = 0.0f;
};

struct DiagnosisInfoScan
{
    std::vector<DiagnosisInfoScanData> scan;
    Pose pose;
};

// Same members as DiagnosisInfoScan; a distinct type with its own converters.
struct DiagnosisInfoScan2
{
    std::vector<DiagnosisInfoScanData> scan;
    Pose pose;
};

struct DiagnosisInfoSensorData
{
    std::uint32_t sensorId = 0;
    std::string sensorType;
    Pose pose;
    float dist = 0.0f;
    bool valid = false;
};

struct DiagnosisInfoPoseDifference
{
    // Eigen leaves a default-constructed fixed-size vector uninitialised, so the explicit Zero()
    // is what gives this member a defined value. The same holds for the other Eigen members here.
    Eigen::Vector2f positionDifference = Eigen::Vector2f::Zero();
    float angularDifference = 0.0f;
};

struct DiagnosisInfoImuData
{
    Eigen::Vector3f acc = Eigen::Vector3f::Zero();
    Eigen::Vector3f gyro = Eigen::Vector3f::Zero();
    Eigen::Vector3f gyroIntegral = Eigen::Vector3f::Zero();
    Eigen::Vector3f compass = Eigen::Vector3f::Zero();
};

struct DiagnosisInfoPoseLength
{
    Pose pose;
    double length = 0.0;
};

struct DiagnosisInfoSegment
{
    Eigen::Vector2f start = Eigen::Vector2f::Zero();
    Eigen::Vector2f end = Eigen::Vector2f::Zero();
    int type = 0;
};

}} // namespace kova::core
