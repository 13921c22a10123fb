#pragma once

#include <string>

namespace kova { namespace features { namespace system_resource {

// Identity of the robot base. Empty texts and zero ids by default.
class DeviceInfo
{
public:
    std::string deviceID() const { return deviceID_; }
    std::string& deviceID() { return deviceID_; }
    int modelId() const { return modelId_; }
    int& modelId() { return modelId_; }
    std::string modelName() const { return modelName_; }
    std::string& modelName() { return modelName_; }
    int manufacturerId() const { return manufacturerId_; }
    int& manufacturerId() { return manufacturerId_; }
    std::string manufacturerName() const { return manufacturerName_; }
    std::string& manufacturerName() { return manufacturerName_; }
    std::string hardwareVersion() const { return hardwareVersion_; }
    std::string& hardwareVersion() { return hardwareVersion_; }
    std::string softwareVersion() const { return softwareVersion_; }
    std::string& softwareVersion() { return softwareVersion_; }

private:
    std::string deviceID_;
    int modelId_ = 0;
    std::string modelName_;
    int manufacturerId_ = 0;
    std::string manufacturerName_;
    std::string hardwareVersion_;
    std::string softwareVersion_;
};

}}} // namespace kova::features::system_resource
