#include <cstdlib>
#include <functional>

#include <kova/robot_platforms/tessaro_exceptions.h>

#include "console_fixture.h"

namespace {

using console_test::ConsoleTest;
using tuvi::framework::HeadlessDriver;

using ApplicationTest = ConsoleTest;

TEST_F(ApplicationTest, RunsTheMainDialogAsMainWindowOnlyAfterALogin) {
  {
    HeadlessDriver driver;
    driver.pressEscape();
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_TRUE(dialled_.empty());
  }
  {
    HeadlessDriver driver;
    bool mainIsMainWindow = false;
    std::string caption;
    driver.pressEnter()
        .then([&](HeadlessDriver& d) {
          caption = d.caption();
          mainIsMainWindow = theApp.m_pMainWnd == d.dialog();
        })
        .pressEscape();
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_EQ(caption, "Tessaro workshop tuvi");
    EXPECT_TRUE(mainIsMainWindow);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(dialled_.size(), 1u);
  }
  EXPECT_STREQ(theApp.m_pszRegistryKey, "Local AppWizard-Generated Applications");
  EXPECT_TRUE(theApp.OnCmdMsg(ID_HELP));
}

// The program's exit code: 1 when it ends on an error box, 0 when the user leaves it.
TEST_F(ApplicationTest, ExitsWithFailureAfterAnErrorBoxOnly) {
  using kova_test::FakeReply;
  const auto refusedLogin = [this](HeadlessDriver& d) {
    connectFailure_ = [] { throw kova::robot_platforms::ConnectionFailException("connection fail"); };
    d.pressEnter().answer();
  };
  const auto lostLink = [this](HeadlessDriver& d) {
    d.pressEnter()
        .click(IDC_BUTTON_FORWARD)
        .then([this](HeadlessDriver&) { fake_.answer("actionstatus", FakeReply::close()); })
        .advance(100)
        .answer();
  };
  const auto refusedCommand = [this](HeadlessDriver& d) {
    answerWithCode("moveby", "unsupported_command");
    d.pressEnter().click(IDC_BUTTON_FORWARD).answer();
  };
  const struct {
    const char* name;
    std::function<void(HeadlessDriver&)> script;
    const char* box;  // null: none, and the exit code 0
  } cases[] = {
      {"Escape at the login", [](HeadlessDriver& d) { d.pressEscape(); }, nullptr},
      {"refused login", refusedLogin, u8"连接机器人失败，请检查网络连接或是IP地址是否正确"},
      {"exit button", [](HeadlessDriver& d) { d.pressEnter().click(IDCANCEL); }, nullptr},
      {"Escape", [](HeadlessDriver& d) { d.pressEnter().pressEscape(); }, nullptr},
      {"lost link", lostLink, u8"连接异常，程序关闭"},
      {"refused command", refusedCommand, u8"发生异常，程序关闭"},
  };
  char name[] = "tuvi";
  char* argv[] = {name, nullptr};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    connectFailure_ = nullptr;
    HeadlessDriver driver;
    c.script(driver);
    EXPECT_EQ(tuvi::framework::runApplication(1, argv), c.box == nullptr ? 0 : 1);
    EXPECT_TRUE(driver.errors().empty());
    if (c.box == nullptr) {
      EXPECT_TRUE(driver.messageBoxes().empty());
    } else {
      ASSERT_EQ(driver.messageBoxes().size(), 1u);
      EXPECT_EQ(driver.messageBoxes()[0].text, c.box);
    }
  }
}

// The whole program in a child: login, a motion, the link lost on the next tick, the
// connection box, then the exit with the platform still connected. Under the sanitizers
// the child's exit shows any use of the library's globals after they are gone.
int runConsoleUntilTheLinkIsLost() {
  kova_test::RobotModel robot;
  kova_test::FakeController fake;
  fake.respond([&robot](const kova_test::FakeRequest& request) {
    return std::vector<kova_test::FakeReply>{kova_test::FakeReply::result(robot.answer(request))};
  });
  CLogin::connector = [&fake](const std::string&, int, int timeoutMs) {
    return kova::robot_platforms::TessaroCorePlatform::connect("127.0.0.1", fake.port(), timeoutMs);
  };
  HeadlessDriver driver;
  driver.pressEnter()
      .click(IDC_BUTTON_FORWARD)
      .then([&fake](HeadlessDriver&) { fake.answer("actionstatus", kova_test::FakeReply::close()); })
      .advance(100)
      .answer();
  char name[] = "tuvi";
  char* argv[] = {name, nullptr};
  const int code = tuvi::framework::runApplication(1, argv);
  if (driver.messageBoxes().size() != 1 || driver.messageBoxes()[0].text != u8"连接异常，程序关闭" ||
      !driver.errors().empty()) {
    return 3;
  }
  // Released by the exit path, before the library's globals.
  if (platform || !moveAction.isEmpty()) {
    return 4;
  }
  return code;
}

TEST(ConsoleExit, ReleasesTheHandlesBeforeTheLibrarysGlobals) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runConsoleUntilTheLinkIsLost()), ::testing::ExitedWithCode(1), "");
}

}  // namespace
