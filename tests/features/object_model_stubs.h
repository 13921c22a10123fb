/*
 * Provides in-memory features, platforms and actions that return fixed values and contact no
 * controller. Tests wrap them in Feature, RobotPlatform or Action handles to observe lifetime,
 * forwarding and failed casts.
 */
#pragma once

// Minimal implementations of the object model's bases, for handle tests.

#include <kova/core/detail/action_impl.h>
#include <kova/core/detail/feature_impl.h>
#include <kova/core/detail/robot_platform_impl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kova_test {

class StubFeature : public kova::core::detail::FeatureImpl
{
public:
    explicit StubFeature(const std::string& name) : name_(name) {}

    std::string getName() override { return name_; }
    std::string getDescription() override { return "a stub feature"; }
    std::vector<std::string> getStringList() override { return {"entry"}; }
    // The two flags differ, so a handle that mixed them up would be noticed.
    bool getFirstFlag() override { return true; }
    bool getSecondFlag() override { return false; }

private:
    std::string name_;
};

class StubPlatform : public kova::core::detail::RobotPlatformImpl
{
public:
    std::vector<kova::core::Feature> getFeatures() override { return features; }

    // Public, so a test can fill it directly; getFeatures returns a copy of the vector.
    std::vector<kova::core::Feature> features;
};

// An action of no motion kind; every request answers at once.
class StubAction : public kova::core::detail::ActionImpl
{
public:
    explicit StubAction(std::uint32_t id) : id_(id) {}

    kova::core::ActionStatus getStatus() override { return kova::core::ActionStatusRunning; }
    std::string getStage() override { return std::string(); }
    float getFloatValue() override { return 0.0f; }
    void cancel() override {}
    kova::core::ActionStatus waitUntilDone() override { return kova::core::ActionStatusFinished; }
    // Identifier 0 means empty, which lets a test build an empty action that does have an
    // implementation.
    bool isEmpty() override { return id_ == 0; }
    std::uint32_t getActionId() override { return id_; }
    std::string getActionName() override { return "StubAction"; }
    std::string getReason() override { return std::string(); }

private:
    std::uint32_t id_;
};

} // namespace kova_test
