#include "console_fixture.h"

namespace console_test {

ConsoleTest::ConsoleTest() : savedConnector_(CLogin::connector) {
  fake_.respond([this](const kova_test::FakeRequest& request) {
    return std::vector<kova_test::FakeReply>{kova_test::FakeReply::result(robot_.answer(request))};
  });
  CLogin::connector = [this](const std::string& host, int port, int timeoutMs) {
    dialled_.push_back(Dialled{host, port, timeoutMs});
    if (connectFailure_) {
      connectFailure_();
    }
    return kova::robot_platforms::TessaroCorePlatform::connect("127.0.0.1", fake_.port(), timeoutMs);
  };
}

ConsoleTest::~ConsoleTest() {
  CLogin::connector = savedConnector_;
  moveAction = kova::actions::MoveAction();
  platform = kova::robot_platforms::TessaroCorePlatform();
}

void ConsoleTest::connectPlatform() {
  platform = kova::robot_platforms::TessaroCorePlatform::connect("127.0.0.1", fake_.port(), 10000);
}

void ConsoleTest::answerWithCode(const std::string& command, const char* codestr) {
  Json::Value result;
  result["code"] = 0;
  result["codestr"] = codestr;
  fake_.answer(command, kova_test::FakeReply::result(result));
}

std::vector<kova_test::FakeRequest> ConsoleTest::requestsOf(const std::string& command) const {
  std::vector<kova_test::FakeRequest> found;
  for (const kova_test::FakeRequest& request : fake_.requests()) {
    if (request.command == command) {
      found.push_back(request);
    }
  }
  return found;
}

}  // namespace console_test
