#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/resources.h"
#include "test_dialogs.h"

using tuvi::framework::HeadlessDriver;

namespace {

// Runs the login dialog from InitInstance, as a dialog program does.
class TestApp : public CWinApp {
 public:
  enum class Mode { Login, Throw, AskForLoop };
  explicit TestApp(Mode mode) : mode_(mode) {}

  INT_PTR loginResult = 0;
  int helpCommands = 0;
  bool exited = false;

  BOOL InitInstance() override {
    CWinApp::InitInstance();
    SetRegistryKey("Local AppWizard-Generated Applications");
    if (mode_ == Mode::Throw) {
      throw std::runtime_error("start-up failed");
    }
    AddressDialog login;
    loginResult = login.DoModal();
    return mode_ == Mode::AskForLoop;
  }
  int ExitInstance() override {
    exited = true;
    return CWinApp::ExitInstance();
  }
  afx_msg void onHelp() { ++helpCommands; }

 private:
  Mode mode_;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
  ON_COMMAND(ID_HELP, &TestApp::onHelp)
END_MESSAGE_MAP()

TEST(Application, RunsInitInstanceThenExitInstance) {
  struct Case {
    TestApp::Mode mode;
    int exitCode;
    bool exited;
  };
  const Case cases[] = {
      {TestApp::Mode::Login, 0, true},
      {TestApp::Mode::AskForLoop, 1, true},
      {TestApp::Mode::Throw, 1, false},
  };
  for (const Case& c : cases) {
    HeadlessDriver driver;
    driver.pressEscape();
    TestApp app(c.mode);
    char name[] = "/usr/bin/tuvi";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(tuvi::framework::runApplication(1, argv), c.exitCode);
    EXPECT_EQ(app.exited, c.exited);
    EXPECT_STREQ(app.m_pszAppName, "tuvi");
    EXPECT_STREQ(app.m_pszRegistryKey, "Local AppWizard-Generated Applications");
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
  EXPECT_EQ(tuvi::framework::runApplication(0, nullptr), 1);
}

TEST(Application, CommandsADialogLeavesGoToTheApplication) {
  HeadlessDriver driver;
  TestApp app(TestApp::Mode::Login);
  driver.then([](HeadlessDriver& d) { d.dialog()->SendMessage(WM_COMMAND, ID_HELP); }).pressEscape();
  AddressDialog login;
  EXPECT_EQ(login.DoModal(), IDCANCEL);
  EXPECT_EQ(app.helpCommands, 1);
}

TEST(Application, StartUpCallsExistAndCheckWhatTheyCan) {
  INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  EXPECT_EQ(sizeof(INITCOMMONCONTROLSEX), 8u);
  EXPECT_TRUE(InitCommonControlsEx(&init));
  init.dwSize = 4;
  EXPECT_FALSE(InitCommonControlsEx(&init));
  AfxEnableControlContainer();
  CShellManager* shell = new CShellManager;
  delete shell;

  CWinApp app;
  EXPECT_EQ(app.LoadIcon(133), tuvi::framework::findIcon(133));
  EXPECT_EQ(app.LoadIcon(128), nullptr);
}

TEST(Application, DialogsWithoutAFrontEndOrTemplateDoNotOpen) {
  AddressDialog login;
  EXPECT_EQ(login.DoModal(), -1);
  HeadlessDriver driver;
  CDialog missing(4242);
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_TRUE(driver.errors().empty());
}

}  // namespace
