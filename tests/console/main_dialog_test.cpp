#include <clocale>
#include <cstdint>
#include <functional>
#include <type_traits>

#include <kova/robot_platforms/tessaro_exceptions.h>

#include "console_fixture.h"
#include "framework/dialog_window.h"
#include "tuvidlg.h"

namespace {

using console_test::ConsoleTest;
using kova_test::FakeReply;
using tuvi::framework::HeadlessDriver;

class MainDialogTest : public ConsoleTest {
 protected:
  MainDialogTest() { connectPlatform(); }

  // Runs the main dialog with the script; its result.
  INT_PTR run() {
    CtuviDlg dlg;
    return dlg.DoModal();
  }
};

enum class Fake { Answers, Unsupported, ClosesLink };

struct HandlerCase {
  const char* name;
  std::function<void(HeadlessDriver&)> trigger;
  const char* command;  // the request the trigger sends
  const char* argument;  // an argument of the request to check; none when null
  int value;             // its value; "id" is always the stored action's
  Fake fake;
  const char* box;  // null: none
  bool staysOpen;
  bool replacesAction;
};

// Each case first stores an action (forward, answered), then runs its trigger while the
// fake answers the trigger's request as the case says.
TEST_F(MainDialogTest, HandlersSendTheirRequestAndAnswerEachFailureWithItsBox) {
  const auto click = [](int id) { return [id](HeadlessDriver& d) { d.click(id); }; };
  const auto tick = [](HeadlessDriver& d) { d.advance(100); };
  const char* connection = u8"连接异常，程序关闭";
  const char* general = u8"发生异常，程序关闭";
  const HandlerCase cases[] = {
      {"forward", click(IDC_BUTTON_FORWARD), "moveby", "direction", 0, Fake::Answers, nullptr, true, true},
      {"forward, unsupported", click(IDC_BUTTON_FORWARD), "moveby", "direction", 0, Fake::Unsupported, general, false, false},
      {"forward, link closed", click(IDC_BUTTON_FORWARD), "moveby", "direction", 0, Fake::ClosesLink, connection, false, false},
      {"backward", click(IDC_BUTTON_BACKWARD), "moveby", "direction", 1, Fake::Answers, nullptr, true, true},
      {"backward, unsupported", click(IDC_BUTTON_BACKWARD), "moveby", "direction", 1, Fake::Unsupported, general, false, false},
      {"turn left, link closed", click(IDC_BUTTON_TURNLEFT), "moveby", "direction", 3, Fake::ClosesLink, connection, false, false},
      {"turn right", click(IDC_BUTTON_TURNRIGHT), "moveby", "direction", 2, Fake::Answers, nullptr, true, true},
      {"go to", click(IDC_BUTTON_GOHERE), "moveto", nullptr, 0, Fake::Answers, nullptr, true, true},
      {"go to, unsupported", click(IDC_BUTTON_GOHERE), "moveto", nullptr, 0, Fake::Unsupported, general, false, false},
      {"go to, link closed", click(IDC_BUTTON_GOHERE), "moveto", nullptr, 0, Fake::ClosesLink, connection, false, false},
      {"stop", click(IDC_BUTTON_STOP), "cancelaction", "id", 0, Fake::Answers, nullptr, true, false},
      {"stop, unsupported", click(IDC_BUTTON_STOP), "cancelaction", "id", 0, Fake::Unsupported, general, false, false},
      {"stop, link closed", click(IDC_BUTTON_STOP), "cancelaction", "id", 0, Fake::ClosesLink, connection, false, false},
      {"tick", tick, "actionstatus", "id", 0, Fake::Answers, nullptr, true, false},
      {"tick, unsupported", tick, "actionstatus", "id", 0, Fake::Unsupported, general, false, false},
      {"tick, link closed", tick, "actionstatus", "id", 0, Fake::ClosesLink, connection, false, false},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    connectPlatform();  // the previous case's link was closed or disconnected
    HeadlessDriver driver;
    std::decay_t<decltype(moveAction.impl())> stored;
    std::uint32_t storedId = 0;
    std::size_t requestsBefore = 0;
    bool open = false;
    driver.click(IDC_BUTTON_FORWARD).then([&](HeadlessDriver&) {
      stored = moveAction.impl();
      storedId = moveAction.getActionId();
      requestsBefore = requestsOf(c.command).size();
      if (c.fake == Fake::Unsupported) {
        answerWithCode(c.command, "unsupported_command");
      } else if (c.fake == Fake::ClosesLink) {
        fake_.answer(c.command, FakeReply::close());
      }
    });
    c.trigger(driver);
    if (c.box != nullptr) {
      driver.answer();
    }
    driver.then([&](HeadlessDriver& d) {
      open = true;
      EXPECT_EQ(d.text(IDC_MOTION_STATUS), c.command == std::string("actionstatus") ? "Running" : "IDLE");
    });
    driver.pressEscape();

    // A closing box ends the dialog as a failure; Escape ends it as a normal quit.
    EXPECT_EQ(run(), c.staysOpen ? IDCANCEL : IDABORT);
    EXPECT_TRUE(driver.errors().empty());
    const auto requests = requestsOf(c.command);
    ASSERT_EQ(requests.size(), requestsBefore + 1);
    if (c.argument != nullptr) {
      const bool isId = std::string(c.argument) == "id";
      EXPECT_EQ(requests.back().args[c.argument].asInt64(), isId ? std::int64_t{storedId} : c.value);
    }
    EXPECT_EQ(open, c.staysOpen);
    ASSERT_TRUE(stored);
    EXPECT_EQ(moveAction.impl() != stored, c.replacesAction);
    if (c.box == nullptr) {
      EXPECT_TRUE(driver.messageBoxes().empty());
    } else {
      ASSERT_EQ(driver.messageBoxes().size(), 1u);
      EXPECT_EQ(driver.messageBoxes()[0].text, c.box);
      EXPECT_EQ(driver.messageBoxes()[0].caption, u8"错误");
    }
    moveAction = kova::actions::MoveAction();
    platform = kova::robot_platforms::TessaroCorePlatform();
  }
}

TEST_F(MainDialogTest, ShowsIdleWithoutARequestUntilTheFirstMotion) {
  HeadlessDriver driver;
  std::vector<std::string> shown;
  const auto show = [&](HeadlessDriver& d) { shown.push_back(d.text(IDC_MOTION_STATUS)); };
  driver.then(show).advance(100).then(show).advance(500).click(IDC_BUTTON_STOP).then(show).pressEscape();
  EXPECT_EQ(run(), IDCANCEL);
  EXPECT_EQ(shown, (std::vector<std::string>{"IDLE", "Idle", "Idle"}));
  EXPECT_TRUE(fake_.requests().empty());
}

TEST_F(MainDialogTest, ShowsTheStatusOfTheStoredAction) {
  struct Status {
    int code;
    const char* text;
  };
  const Status statuses[] = {{0, "Waiting For Start"}, {1, "Running"}, {2, "Finished"}, {3, "Paused"},
                             {4, "Stopped"},           {5, "Error"},   {7, "Error"}};
  HeadlessDriver driver;
  std::vector<std::string> shown;
  driver.click(IDC_BUTTON_FORWARD);
  for (const Status& s : statuses) {
    driver.then([this, s](HeadlessDriver&) {
      Json::Value result;
      result["code"] = s.code;
      fake_.answer("actionstatus", FakeReply::result(result));
    });
    driver.advance(100).then([&](HeadlessDriver& d) { shown.push_back(d.text(IDC_MOTION_STATUS)); });
  }
  driver.pressEscape();
  EXPECT_EQ(run(), IDCANCEL);
  ASSERT_EQ(shown.size(), std::size(statuses));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i], statuses[i].text) << statuses[i].code;
  }
  const auto requests = requestsOf("actionstatus");
  ASSERT_EQ(requests.size(), std::size(statuses));
  EXPECT_EQ(requests[0].args["id"].asUInt(), 1u);  // the robot's first action
}

struct GoToCase {
  const char* name;
  const char* x;
  const char* y;
  const char* locale;  // null: the "C" locale
  double expectedX;
};

TEST_F(MainDialogTest, GoesToTheTextsTheLastTickRead) {
  const GoToCase cases[] = {
      {"empty edits", "", "", nullptr, 0.0},
      {"a number and letters", "1.5", "abc", nullptr, 1.5},
      {"comma-decimal locale", "1.5", "abc", "de_DE.UTF-8", 1.5},
  };
  for (const GoToCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.locale != nullptr) {
      // As the GTK front end sets it up: the user's locale, numbers in the "C" form.
      ASSERT_NE(std::setlocale(LC_ALL, c.locale), nullptr) << "scripts/install-deps makes " << c.locale;
      std::setlocale(LC_NUMERIC, "C");
    }
    HeadlessDriver driver;
    driver.type(IDC_EDIT_TARGET_X, c.x).type(IDC_EDIT_TARGET_Y, c.y).advance(100);
    // Typed after the last tick: not read by the click.
    driver.type(IDC_EDIT_TARGET_X, "9").type(IDC_EDIT_TARGET_Y, "9").click(IDC_BUTTON_GOHERE).pressEscape();
    const std::size_t before = requestsOf("moveto").size();
    EXPECT_EQ(run(), IDCANCEL);
    std::setlocale(LC_ALL, "C");
    const auto requests = requestsOf("moveto");
    ASSERT_EQ(requests.size(), before + 1);
    const Json::Value& points = requests.back().args["points"];
    // One point, written as its x and y.
    Json::Value point(Json::arrayValue);
    point.append(c.expectedX);
    point.append(0.0);
    Json::Value expected(Json::arrayValue);
    expected.append(point);
    EXPECT_EQ(points, expected);
    EXPECT_TRUE(driver.messageBoxes().empty());
    moveAction = kova::actions::MoveAction();  // its client was disconnected by Escape
    connectPlatform();
  }
}

TEST_F(MainDialogTest, EnterClicksGoTo) {
  HeadlessDriver driver;
  driver.pressEnter().pressEscape();
  EXPECT_EQ(run(), IDCANCEL);
  EXPECT_EQ(requestsOf("moveto").size(), 1u);
  EXPECT_FALSE(moveAction.isEmpty());
}

TEST_F(MainDialogTest, OneFailureOpensOneBoxAndNoTickFollowsIt) {
  HeadlessDriver driver;
  std::size_t requestsAtBox = 0;
  driver.click(IDC_BUTTON_FORWARD)
      .then([this](HeadlessDriver&) { fake_.answer("actionstatus", FakeReply::close()); })
      .advance(100)
      .advance(1000)  // ten ticks while the box is open
      .then([&](HeadlessDriver& d) {
        EXPECT_TRUE(d.messageBoxOpen());
        requestsAtBox = fake_.requests().size();
      })
      .answer();
  EXPECT_EQ(run(), IDABORT);
  EXPECT_TRUE(driver.errors().empty());
  ASSERT_EQ(driver.messageBoxes().size(), 1u);
  EXPECT_EQ(driver.messageBoxes()[0].text, u8"连接异常，程序关闭");
  EXPECT_EQ(requestsOf("actionstatus").size(), 1u);
  EXPECT_EQ(fake_.requests().size(), requestsAtBox);
}

TEST_F(MainDialogTest, ExitButtonDisconnectsAndAClosingBoxDoesNot) {
  const std::function<void(HeadlessDriver&)> exits[] = {
      [](HeadlessDriver& d) { d.click(IDCANCEL); },
      [](HeadlessDriver& d) { d.pressEscape(); },
      [](HeadlessDriver& d) { d.closeBox(); },
  };
  for (const auto& exit : exits) {
    HeadlessDriver driver;
    exit(driver);
    EXPECT_EQ(run(), IDCANCEL);
    EXPECT_TRUE(fake_.waitForPeerClose());
    EXPECT_THROW(platform.moveBy(kova::core::Direction(0)), kova::robot_platforms::ConnectionFailException);
    connectPlatform();
  }
  {
    HeadlessDriver driver;
    answerWithCode("moveby", "unsupported_command");
    driver.click(IDC_BUTTON_FORWARD).answer();
    EXPECT_EQ(run(), IDABORT);
    ASSERT_EQ(driver.messageBoxes().size(), 1u);
    // Still connected: the next request goes through.
    EXPECT_FALSE(platform.moveBy(kova::core::Direction(0)).isEmpty());
  }
}

TEST_F(MainDialogTest, SystemMenuOpensTheAboutBox) {
  HeadlessDriver driver;
  std::string caption;
  std::vector<CMenu::Item> items;
  driver.then([&](HeadlessDriver& d) { items = d.window()->systemMenu.items(); })
      .chooseSystemMenuItem("&About tuvi...")
      .then([&](HeadlessDriver& d) { caption = d.caption(); })
      .pressEnter()
      .pressEscape();
  EXPECT_EQ(run(), IDCANCEL);
  EXPECT_TRUE(driver.errors().empty());
  EXPECT_EQ(caption, "About tuvi");
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items[items.size() - 2].flags, MF_SEPARATOR);
  EXPECT_EQ(items.back().id, IDM_ABOUTBOX);
  EXPECT_EQ(items.back().flags, MF_STRING);
}

// Records where the dialog draws its icon.
struct IconRecorder : tuvi::framework::DeviceContext {
  void drawIcon(int x, int y, HICON icon) override { drawn.push_back({x, y, icon}); }
  struct Drawn {
    int x, y;
    HICON icon;
  };
  std::vector<Drawn> drawn;
};

TEST_F(MainDialogTest, MinimisedItPaintsItsIconCentred) {
  HeadlessDriver driver;
  IconRecorder recorder;
  HICON bigIcon = nullptr, smallIcon = nullptr, dragIcon = nullptr;
  const auto paint = [&](HeadlessDriver& d) {
    auto* window = const_cast<tuvi::framework::detail::DialogWindow*>(d.window());
    window->paintContext = &recorder;
    d.dialog()->SendMessage(WM_PAINT);
    window->paintContext = nullptr;
  };
  driver.then(paint)
      .then([](HeadlessDriver& d) { d.dialog()->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE); })
      .then(paint)
      .then([&](HeadlessDriver& d) {
        bigIcon = d.window()->bigIcon;
        smallIcon = d.window()->smallIcon;
        dragIcon = reinterpret_cast<HICON>(d.dialog()->SendMessage(WM_QUERYDRAGICON));
      })
      .pressEscape();
  EXPECT_EQ(run(), IDCANCEL);
  const HICON icon = tuvi::framework::findIcon(IDR_MAINFRAME);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(bigIcon, icon);
  EXPECT_EQ(smallIcon, icon);
  EXPECT_EQ(dragIcon, icon);
  // Only the minimised window draws: in its client area of 1125 by 588 pixels, the
  // 32-pixel icon at ((1125 - 32 + 1) / 2, (588 - 32 + 1) / 2).
  ASSERT_EQ(recorder.drawn.size(), 1u);
  EXPECT_EQ(recorder.drawn[0].x, 547);
  EXPECT_EQ(recorder.drawn[0].y, 278);
  EXPECT_EQ(recorder.drawn[0].icon, icon);
}

}  // namespace
