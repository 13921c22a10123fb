/*
 * Maps the diagnosis records to JSON objects and back, one member per key. Nested poses, vectors
 * and scan lists are handed to their own converters through kova::json::toJson and readMember, so
 * these functions fix only the key names and member types. Each toJson and fromJson pair must use
 * the same spelling and types, and the two scan record types share one pair of templates.
 */
#include <kova/json/diagnosis_info_converters.h>

namespace kova { namespace json {

using namespace kova::core;

namespace {

// Works for any record with scan and pose members, which keeps the JSON of DiagnosisInfoScan and
// DiagnosisInfoScan2 identical. The output carries no type mark, so the reader has to know which
// record it wants.
template <class Scan>
Json::Value writeScan(const Scan& record)
{
    Json::Value result;
    result["scan"] = kova::json::toJson(record.scan);
    result["pose"] = kova::json::toJson(record.pose);
    return result;
}

// Scan appears only in the return type and cannot be deduced, so callers name it explicitly. The
// type must also be default constructible, since members are filled in afterwards.
template <class Scan>
Scan readScan(const Json::Value& value)
{
    Scan record;
    record.scan = readMember<std::vector<DiagnosisInfoScanData>>(value, "scan");
    record.pose = readMember<Pose>(value, "pose");
    return record;
}

} // namespace

Json::Value JsonConverter<DiagnosisInfoScanData>::toJson(const DiagnosisInfoScanData& record)
{
    Json::Value result;
    // Float members in these records go through writeFloat and are read back with
    // readMember<float>.
    result["dist"] = writeFloat(record.dist);
    result["angle"] = writeFloat(record.angle);
    return result;
}

DiagnosisInfoScanData JsonConverter<DiagnosisInfoScanData>::fromJson(const Json::Value& value)
{
    DiagnosisInfoScanData record;
    record.dist = readMember<float>(value, "dist");
    record.angle = readMember<float>(value, "angle");
    return record;
}

Json::Value JsonConverter<DiagnosisInfoScan>::toJson(const DiagnosisInfoScan& record)
{
    return writeScan(record);
}

DiagnosisInfoScan JsonConverter<DiagnosisInfoScan>::fromJson(const Json::Value& value)
{
    return readScan<DiagnosisInfoScan>(value);
}

Json::Value JsonConverter<DiagnosisInfoScan2>::toJson(const DiagnosisInfoScan2& record)
{
    return writeScan(record);
}

DiagnosisInfoScan2 JsonConverter<DiagnosisInfoScan2>::fromJson(const Json::Value& value)
{
    return readScan<DiagnosisInfoScan2>(value);
}

Json::Value JsonConverter<DiagnosisInfoSensorData>::toJson(const DiagnosisInfoSensorData& record)
{
    Json::Value result;
    // The id is unsigned 32-bit on reading, so it goes through writeUnsigned rather than a plain
    // assignment.
    result["sensor_id"] = writeUnsigned(record.sensorId);
    result["sensor_type"] = record.sensorType;
    result["pose"] = kova::json::toJson(record.pose);
    result["dist"] = writeFloat(record.dist);
    result["valid"] = record.valid;
    return result;
}

DiagnosisInfoSensorData JsonConverter<DiagnosisInfoSensorData>::fromJson(const Json::Value& value)
{
    // Members are filled one by one after default construction. A member added to the record needs
    // a line here and in toJson, or it keeps its default after a round trip.
    DiagnosisInfoSensorData record;
    record.sensorId = readMember<std::uint32_t>(value, "sensor_id");
    record.sensorType = readMember<std::string>(value, "sensor_type");
    record.pose = readMember<Pose>(value, "pose");
    record.dist = readMember<float>(value, "dist");
    record.valid = readMember<bool>(value, "valid");
    return record;
}

Json::Value JsonConverter<DiagnosisInfoPoseDifference>::toJson(const DiagnosisInfoPoseDifference& record)
{
    Json::Value result;
    // These keys are camel case, unlike "sensor_id" above. JSON member names are case-sensitive,
    // so the reader below has to repeat them exactly.
    result["positionDifference"] = kova::json::toJson(record.positionDifference);
    result["angularDifference"] = writeFloat(record.angularDifference);
    return result;
}

DiagnosisInfoPoseDifference JsonConverter<DiagnosisInfoPoseDifference>::fromJson(const Json::Value& value)
{
    DiagnosisInfoPoseDifference record;
    record.positionDifference = readMember<Eigen::Vector2f>(value, "positionDifference");
    record.angularDifference = readMember<float>(value, "angularDifference");
    return record;
}

Json::Value JsonConverter<DiagnosisInfoImuData>::toJson(const DiagnosisInfoImuData& record)
{
    Json::Value result;
    // Each of the four readings is a three-component float vector on the way back; the order of
    // assignment does not matter, as members are found by key.
    result["acc"] = kova::json::toJson(record.acc);
    result["gyro"] = kova::json::toJson(record.gyro);
    result["gyroIntegral"] = kova::json::toJson(record.gyroIntegral);
    result["compass"] = kova::json::toJson(record.compass);
    return result;
}

DiagnosisInfoImuData JsonConverter<DiagnosisInfoImuData>::fromJson(const Json::Value& value)
{
    DiagnosisInfoImuData record;
    record.acc = readMember<Eigen::Vector3f>(value, "acc");
    record.gyro = readMember<Eigen::Vector3f>(value, "gyro");
    record.gyroIntegral = readMember<Eigen::Vector3f>(value, "gyroIntegral");
    record.compass = readMember<Eigen::Vector3f>(value, "compass");
    return record;
}

Json::Value JsonConverter<DiagnosisInfoPoseLength>::toJson(const DiagnosisInfoPoseLength& record)
{
    Json::Value result;
    result["pose"] = kova::json::toJson(record.pose);
    // length is read back as a double, so it is assigned directly instead of passing through
    // writeFloat and losing precision.
    result["length"] = record.length;
    return result;
}

DiagnosisInfoPoseLength JsonConverter<DiagnosisInfoPoseLength>::fromJson(const Json::Value& value)
{
    DiagnosisInfoPoseLength record;
    record.pose = readMember<Pose>(value, "pose");
    record.length = readMember<double>(value, "length");
    return record;
}

Json::Value JsonConverter<DiagnosisInfoSegment>::toJson(const DiagnosisInfoSegment& record)
{
    Json::Value result;
    result["start"] = kova::json::toJson(record.start);
    result["end"] = kova::json::toJson(record.end);
    result["type"] = record.type;
    return result;
}

DiagnosisInfoSegment JsonConverter<DiagnosisInfoSegment>::fromJson(const Json::Value& value)
{
    DiagnosisInfoSegment record;
    // Segment ends are two-component float vectors, not Locations, so they follow the vector
    // converter's JSON form rather than the x and y object.
    record.start = readMember<Eigen::Vector2f>(value, "start");
    record.end = readMember<Eigen::Vector2f>(value, "end");
    // The type is taken as a plain int and is not compared with a list of known values here.
    record.type = readMember<int>(value, "type");
    return record;
}

}} // namespace kova::json
