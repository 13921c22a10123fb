#include <functional>

#include <kova/robot_platforms/tessaro_exceptions.h>

#include "console_fixture.h"

namespace {

using console_test::ConsoleTest;
using tuvi::framework::HeadlessDriver;

using LoginTest = ConsoleTest;

struct LoginCase {
  const char* name;
  std::function<void(HeadlessDriver&)> script;
  std::function<void()> connectFailure;  // thrown in place of connecting, when set
  INT_PTR result;
  const char* dialledHost;  // null: the connector is never called
};

TEST_F(LoginTest, ConnectsWithTheTypedAddressOrEndsWithoutAPlatform) {
  using kova::robot_platforms::ConnectionFailException;
  using kova::robot_platforms::ConnectionTimeOutException;
  const LoginCase cases[] = {
      {"default address", [](HeadlessDriver& d) { d.pressEnter(); }, nullptr, IDOK, "192.168.11.1"},
      {"third field blank", [](HeadlessDriver& d) { d.type(IDC_IPADDRESS, "10.0..5").click(IDOK); }, nullptr, IDOK,
       "10.0.0.5"},
      {"connection failure", [](HeadlessDriver& d) { d.click(IDOK).answer(); },
       [] { throw ConnectionFailException("connection fail"); }, IDABORT, "192.168.11.1"},
      {"time-out", [](HeadlessDriver& d) { d.pressEnter().answer(); },
       [] { throw ConnectionTimeOutException("connection timeout"); }, IDABORT, "192.168.11.1"},
      {"cancel button", [](HeadlessDriver& d) { d.click(IDCANCEL); }, nullptr, IDCANCEL, nullptr},
      {"Escape", [](HeadlessDriver& d) { d.pressEscape(); }, nullptr, IDCANCEL, nullptr},
      {"close box", [](HeadlessDriver& d) { d.closeBox(); }, nullptr, IDCANCEL, nullptr},
  };
  for (const LoginCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessDriver driver;
    dialled_.clear();
    connectFailure_ = c.connectFailure;
    c.script(driver);
    CLogin login;
    EXPECT_EQ(login.DoModal(), c.result);
    EXPECT_TRUE(driver.errors().empty());

    if (c.dialledHost == nullptr) {
      EXPECT_TRUE(dialled_.empty());
    } else {
      ASSERT_EQ(dialled_.size(), 1u);
      EXPECT_EQ(dialled_[0].host, c.dialledHost);
      EXPECT_EQ(dialled_[0].port, 1445);
      EXPECT_EQ(dialled_[0].timeoutMs, 10000);
    }
    EXPECT_EQ(static_cast<bool>(platform), c.result == IDOK);
    if (c.connectFailure) {
      ASSERT_EQ(driver.messageBoxes().size(), 1u);
      const auto& box = driver.messageBoxes()[0];
      EXPECT_EQ(box.text, u8"连接机器人失败，请检查网络连接或是IP地址是否正确");
      EXPECT_EQ(box.caption, u8"错误");
      EXPECT_EQ(box.type, MB_OK);
      EXPECT_EQ(box.owner, &login);
    } else {
      EXPECT_TRUE(driver.messageBoxes().empty());
    }
    platform = kova::robot_platforms::TessaroCorePlatform();
  }
  // The two logins that went through reached the fake.
  EXPECT_TRUE(fake_.waitForConnections(2));
}

TEST_F(LoginTest, ShowsTheDefaultAddressAndConnectsWithThePlatformByDefault) {
  HeadlessDriver driver;
  std::string shown;
  driver.then([&](HeadlessDriver& d) { shown = d.text(IDC_IPADDRESS); }).pressEscape();
  CLogin login;
  EXPECT_EQ(login.DoModal(), IDCANCEL);
  EXPECT_EQ(shown, "192.168.11.1");
  EXPECT_STREQ(login.GetRuntimeClass()->m_lpszClassName, "CLogin");
  EXPECT_TRUE(login.IsKindOf(RUNTIME_CLASS(CDialogEx)));

  using Connect = kova::robot_platforms::TessaroCorePlatform (*)(const std::string&, int, int);
  const Connect* connect = programConnector().target<Connect>();
  ASSERT_NE(connect, nullptr);
  EXPECT_EQ(*connect, &kova::robot_platforms::TessaroCorePlatform::connect);
}

}  // namespace
