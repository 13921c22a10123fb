#pragma once

// Features over a TCP client connected to a fake controller, and tables of what their
// operations send and return.

#include "support/connected_client.h"

#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

namespace kova_test {

// One feature operation: the fake answers `command` with `reply`; `call` runs the
// operation and checks its result; the fake must have recorded `command` with `args`.
struct FeatureRow
{
    std::string name;
    std::string command;
    Json::Value reply;
    std::function<void()> call;
    Json::Value args;
};

// The result of a command without a result of its own.
Json::Value doneStatus();
// The result of a command answering true or false (a status whose code is 1 or 0).
Json::Value boolResult(bool value);
// The result by which the controller refuses a command with `status` ("invalid_arguments").
Json::Value refusal(const std::string& status);

class FeatureFixture : public ConnectedClientFixture<>
{
protected:
    // Runs every row in turn; each must send exactly one request.
    void expectRows(const std::vector<FeatureRow>& rows);
};

} // namespace kova_test
