#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "framework/dialog_window.h"
#include "test_dialogs.h"

using tuvi::framework::HeadlessDriver;

namespace {

struct KeyCase {
  const char* name;
  std::function<void(HeadlessDriver&)> key;
  INT_PTR loginResult;   // login template: OK is the default button
  INT_PTR mainResult;    // main template: go-to is the default, cancel has its own handler
  int mainGoHereClicks;
  int mainCancelClicks;
};

TEST(DialogKeys, EnterEscapeAndCloseBoxReachTheRightCommand) {
  const KeyCase cases[] = {
      {"Enter", [](HeadlessDriver& d) { d.pressEnter(); }, IDOK, -1, 1, 0},
      {"Escape", [](HeadlessDriver& d) { d.pressEscape(); }, IDCANCEL, IDCANCEL, 0, 1},
      {"close box", [](HeadlessDriver& d) { d.closeBox(); }, IDCANCEL, IDCANCEL, 0, 1},
      {"cancel button", [](HeadlessDriver& d) { d.click(IDCANCEL); }, IDCANCEL, IDCANCEL, 0, 1},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      HeadlessDriver driver;
      c.key(driver);
      AddressDialog login;
      EXPECT_EQ(login.DoModal(), c.loginResult);
      EXPECT_TRUE(driver.errors().empty());
    }
    {
      HeadlessDriver driver;
      c.key(driver);
      MainDialog main(driver);
      // Enter leaves the main dialog open: the script then runs out and ends it with -1.
      EXPECT_EQ(main.DoModal(), c.mainResult);
      EXPECT_EQ(main.goHereClicks, c.mainGoHereClicks);
      EXPECT_EQ(main.cancelClicks, c.mainCancelClicks);
      EXPECT_EQ(driver.errors().size(), c.mainResult == -1 ? 1u : 0u);
    }
  }
}

TEST(DialogTimer, KeepsFiringWhileAMessageBoxIsOpen) {
  HeadlessDriver driver;
  MainDialog main(driver);
  driver.advance(250)
      .click(IDC_BUTTON_FORWARD)
      .advance(300)
      .then([&](HeadlessDriver& d) {
        EXPECT_TRUE(d.messageBoxOpen());
        EXPECT_EQ(main.ticks, 5);
      })
      .answer(IDOK)
      .pressEscape();
  EXPECT_EQ(main.DoModal(), IDCANCEL);
  EXPECT_EQ(main.boxResult, IDOK);
  ASSERT_EQ(driver.messageBoxes().size(), 1u);
  const auto& box = driver.messageBoxes()[0];
  EXPECT_EQ(box.owner, &main);
  EXPECT_EQ(box.caption, u8"错误");
  EXPECT_EQ(box.text, u8"连接异常，程序关闭");
  EXPECT_EQ(box.shownAtMs, 250);
  EXPECT_TRUE(driver.errors().empty());
}

TEST(DialogTimer, OneTickFollowsABlockingHandler) {
  HeadlessDriver driver;
  MainDialog main(driver);
  int ticksAfterBlock = -1;
  driver.advance(100)
      .click(IDC_BUTTON_TURNLEFT)  // blocks for 1000 ms
      .then([&](HeadlessDriver&) { ticksAfterBlock = main.ticks; })
      .advance(0)
      .then([&](HeadlessDriver&) { EXPECT_EQ(main.ticks, ticksAfterBlock + 1); })
      .advance(99)
      .then([&](HeadlessDriver&) { EXPECT_EQ(main.ticks, ticksAfterBlock + 1); })
      .advance(1)
      .pressEscape();
  main.DoModal();
  EXPECT_EQ(ticksAfterBlock, 1);
  EXPECT_EQ(main.ticks, 3);
  EXPECT_TRUE(driver.errors().empty());
}

TEST(DialogSystemMenu, AboutItemOpensTheAboutBoxOverTheTickingDialog) {
  HeadlessDriver driver;
  MainDialog main(driver);
  driver.chooseSystemMenuItem("&About tuvi...")
      .then([&](HeadlessDriver& d) {
        EXPECT_EQ(d.caption(), "About tuvi");
        EXPECT_EQ(d.dialog()->GetRuntimeClass(), RUNTIME_CLASS(CDialogEx));
      })
      .advance(200)
      .pressEnter()
      .then([&](HeadlessDriver& d) {
        EXPECT_EQ(d.dialog(), &main);
        EXPECT_EQ(main.aboutResult, IDOK);
        EXPECT_EQ(main.ticks, 2);
      })
      .chooseSystemMenuItem("&Close\tAlt+F4");
  EXPECT_EQ(main.DoModal(), IDCANCEL);
  EXPECT_EQ(main.cancelClicks, 1);
  EXPECT_TRUE(driver.errors().empty());
}

TEST(DialogSystemMenu, HoldsTheStandardItemsThenTheAppendedOnes) {
  HeadlessDriver driver;
  MainDialog main(driver);
  driver.then([](HeadlessDriver& d) {
          const auto& items = d.window()->systemMenu.items();
          ASSERT_GE(items.size(), 2u);
          EXPECT_EQ(items[items.size() - 2].flags, MF_SEPARATOR);
          EXPECT_EQ(items.back().id, static_cast<UINT_PTR>(IDM_ABOUTBOX));
          EXPECT_EQ(items.back().flags, MF_STRING);
        })
      .pressEscape();
  main.DoModal();
  EXPECT_TRUE(driver.errors().empty());
}

TEST(DialogScript, RunningOutOrAFailingStepEndsEveryWindowWithoutHanging) {
  {
    HeadlessDriver driver;
    MainDialog main(driver);
    driver.click(IDC_BUTTON_FORWARD);  // the box is never answered
    EXPECT_EQ(main.DoModal(), -1);
    EXPECT_EQ(main.boxResult, 0);
    EXPECT_EQ(driver.errors().size(), 1u);
  }
  {
    HeadlessDriver driver;
    AddressDialog login;
    driver.click(IDC_STATIC).pressEscape();
    EXPECT_EQ(login.DoModal(), -1);
    EXPECT_EQ(driver.errors().size(), 1u);
  }
}

TEST(DialogScript, AnExceptionLeavingAHandlerClosesItsWindowsAndTheDriverRunsOn) {
  HeadlessDriver driver;
  {
    MainDialog main(driver);
    // Thrown inside the box's loop, as by a handler that the box's loop delivers to.
    driver.click(IDC_BUTTON_FORWARD).then([](HeadlessDriver&) { throw std::runtime_error("lost"); });
    EXPECT_THROW(main.DoModal(), std::runtime_error);
  }
  EXPECT_EQ(driver.window(), nullptr);
  EXPECT_FALSE(driver.messageBoxOpen());
  MainDialog again(driver);
  driver.advance(100).pressEscape();
  EXPECT_EQ(again.DoModal(), IDCANCEL);
  EXPECT_EQ(again.ticks, 1);
  EXPECT_TRUE(driver.errors().empty());
}

TEST(DialogRuntimeClass, NamesTheClassAndItsBases) {
  AddressDialog login;
  EXPECT_STREQ(login.GetRuntimeClass()->m_lpszClassName, "AddressDialog");
  EXPECT_TRUE(login.IsKindOf(RUNTIME_CLASS(CDialogEx)));
  EXPECT_TRUE(login.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_FALSE(login.IsKindOf(RUNTIME_CLASS(CWinApp)));
}

}  // namespace
