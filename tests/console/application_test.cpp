#include <cstdlib>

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
  EXPECT_EXIT(std::exit(runConsoleUntilTheLinkIsLost()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
