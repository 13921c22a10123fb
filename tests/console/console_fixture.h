// The console's dialogs driven headless against the fake controller in the test process.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_controller/robot_model.h"
#include "framework/headless_driver.h"
#include "login.h"
#include "support/fake_controller.h"
#include "tuvi.h"

namespace console_test {

// What the login's connector was given.
struct Dialled {
  std::string host;
  int port;
  int timeoutMs;
};

// The fake plays the robot model unless a test queues other replies; the login's
// connector records what it is given and connects the fake instead (never the address
// it was given).
class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest();
  ~ConsoleTest() override;

  // Connects the global platform to the fake, as a login would.
  void connectPlatform();
  // Queues a reply for the next request of `command` whose result has this "codestr".
  void answerWithCode(const std::string& command, const char* codestr);
  // The requests of `command` the fake received so far.
  std::vector<kova_test::FakeRequest> requestsOf(const std::string& command) const;

  // The connector the program starts with.
  const CLogin::Connector& programConnector() const { return savedConnector_; }

  kova_test::RobotModel robot_;
  kova_test::FakeController fake_;  // after the robot: its thread stops first
  tuvi::framework::HeadlessDriver driver_;
  std::vector<Dialled> dialled_;
  // Called by the connector after recording, in place of connecting, when set.
  std::function<void()> connectFailure_;

 private:
  CLogin::Connector savedConnector_;
};

}  // namespace console_test
