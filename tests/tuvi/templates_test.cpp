/*
 * Compares the dialog templates, a menu string and the icons with expected values, then opens one
 * dialog to see the same texts at run time. The first test walks kDialogs and matches each
 * template control by control. The second covers what that table has no column for, such as
 * default buttons, icon ids and edit styles. The third runs AddressDialog under a HeadlessDriver,
 * whose steps are queued before DoModal starts.
 */
#include <gtest/gtest.h>

#include "framework/dialog_window.h"
#include "framework/resources.h"
#include "framework/text_codec.h"
#include "test_dialogs.h"

using tuvi::framework::ControlKind;
using tuvi::framework::findDialogTemplate;
using tuvi::framework::HeadlessDriver;
using tuvi::framework::toUnicode;

namespace {

constexpr ControlKind Button = ControlKind::PushButton;
constexpr ControlKind Edit = ControlKind::Edit;
constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind Field = ControlKind::Field;
constexpr ControlKind Group = ControlKind::GroupBox;
constexpr ControlKind Icon = ControlKind::IconStatic;
constexpr ControlKind Picture = ControlKind::PictureStatic;
constexpr ControlKind Address = ControlKind::IpAddress;

// One expected control. Several rows of a dialog share the id -1, so rows are matched by position
// and not by id. A null text skips the text comparison, whereas "" demands an empty text.
struct Row {
  int id;
  ControlKind kind;
  const char* text;  // Unicode
  int x, y, w, h;
};

// One expected template. Only the style flags that differ between dialogs have a field; a caption
// and a system menu are expected of all of them.
struct Dialog {
  UINT id;
  unsigned language;
  const char* caption;
  int width, height;
  bool modalFrame, resizable, appWindow;
  std::vector<Row> rows;  // tab order
};

// Moving a row changes the expectation, even when its values stay the same. Dialog 102, for
// example, lists button 1007 last, after the picture, although it stands at y 278 directly below
// button 1004 at y 231.
const Dialog kDialogs[] = {
    {129, 2052, "Dialog", 259, 96, true, false, false,
     {{1, Button, u8"连接", 45, 66, 50, 14},
      {2, Button, u8"退出", 162, 66, 50, 14},
      {1010, Address, "", 79, 35, 100, 15},
      {-1, Label, u8"请输入机器人的IP地址", 87, 18, 84, 8},
      {-1, Icon, "", 227, 14, 20, 20}}},
    {102, 1033, "Tessaro workshop tuvi", 750, 362, false, true, true,
     {{1000, Button, u8"到这去", 678, 125, 48, 18},    {2, Button, u8"退出", 674, 327, 50, 14},
      {1001, Button, u8"向前", 590, 184, 48, 27},      {1002, Button, u8"左转", 522, 231, 48, 27},
      {1003, Button, u8"右转", 654, 231, 48, 27},      {1004, Button, u8"停止运动", 590, 231, 48, 27},
      {-1, Group, u8"运动控制", 489, 163, 245, 182},   {-1, Group, u8"设置目标点", 489, 115, 245, 40},
      {-1, Label, u8"X：", 512, 131, 14, 8},           {1005, Edit, "", 529, 128, 40, 14},
      {-1, Label, u8"Y：", 593, 131, 14, 8},           {1006, Edit, "", 610, 128, 40, 14},
      {-1, Group, u8"当前位置", 489, 16, 245, 33},     {-1, Label, "X", 505, 32, 8, 8},
      {-1, Label, "Y", 585, 32, 8, 8},                 {-1, Label, "YAW", 662, 32, 16, 8},
      {1013, Field, "", 518, 32, 55, 8},               {1014, Field, "", 595, 32, 55, 8},
      {1016, Field, "", 683, 32, 43, 8},               {-1, Label, u8"当前电量", 501, 73, 35, 8},
      {1012, Field, "", 542, 73, 56, 8},               {-1, Label, u8"运动状态", 616, 73, 35, 8},
      {1017, Field, "", 663, 73, 58, 8},               {-1, Label, u8"固件版本", 501, 91, 35, 8},
      {1018, Field, "", 542, 91, 56, 8},               {-1, Label, u8"SDK版本", 616, 91, 31, 8},
      {1019, Field, "", 663, 91, 58, 8},               {-1, Group, u8"机器人状态", 489, 57, 245, 50},
      {1011, Picture, "", 16, 16, 463, 328},           {1007, Button, u8"向后", 590, 278, 48, 27}}},
    {100, 1033, "About tuvi", 170, 62, true, false, false,
     {{-1, Icon, "", 14, 14, 21, 20},
      {-1, Label, "tuvi, Version 1.0", 42, 14, 114, 8},
      {-1, Label, nullptr, 42, 26, 114, 8},  // second line: any text
      {1, Button, "OK", 113, 41, 50, 14}}},
};

TEST(Templates, HoldEveryControlWithItsIdTextPositionAndSize) {
  for (const Dialog& expected : kDialogs) {
    SCOPED_TRACE(expected.id);
    const auto* t = findDialogTemplate(expected.id);
    // Ends the test here when the template is missing, because the lines below dereference the
    // pointer.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->language, expected.language);
    EXPECT_STREQ(t->caption, expected.caption);
    EXPECT_EQ(t->width, expected.width);
    EXPECT_EQ(t->height, expected.height);
    EXPECT_STREQ(t->fontName, "MS Shell Dlg");
    EXPECT_EQ(t->fontPoints, 8);
    EXPECT_TRUE(t->style.caption && t->style.systemMenu);
    EXPECT_EQ(t->style.modalFrame, expected.modalFrame);
    EXPECT_EQ(t->style.resizable, expected.resizable);
    EXPECT_EQ(t->style.appWindow, expected.appWindow);
    // The loop indexes both lists with one counter, so unequal counts must end the test before it
    // starts.
    ASSERT_EQ(t->controls.size(), expected.rows.size());
    for (std::size_t i = 0; i < expected.rows.size(); ++i) {
      const Row& r = expected.rows[i];
      const auto& c = t->controls[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(c.id, r.id);
      EXPECT_EQ(c.kind, r.kind);
      if (r.text != nullptr) {
        // The expected texts are UTF-8, so the template's text is converted before the two are
        // compared.
        EXPECT_EQ(toUnicode(c.text), r.text);
      }
      EXPECT_EQ(c.x, r.x);
      EXPECT_EQ(c.y, r.y);
      EXPECT_EQ(c.width, r.w);
      EXPECT_EQ(c.height, r.h);
      // Push buttons and edits are tab stops, as is the address control.
      EXPECT_EQ(c.tabStop, r.kind == Button || r.kind == Edit || r.kind == Address);
    }
  }
}

TEST(Templates, MarkDefaultButtonsStylesAndResources) {
  // The indexes follow the rows of dialog 129 in kDialogs: 0 is the button with id 1, 2 the
  // address control and 4 the icon.
  const auto& login = findDialogTemplate(129)->controls;
  EXPECT_TRUE(login[0].defaultButton);
  EXPECT_STREQ(login[2].windowClass, "SysIPAddress32");
  EXPECT_EQ(login[4].iconId, 134u);
  for (const auto& c : findDialogTemplate(102)->controls) {
    EXPECT_FALSE(c.defaultButton) << c.id;
    if (c.kind == Edit) {
      EXPECT_TRUE(c.border && c.autoHScroll) << c.id;
    }
    if (c.kind == Picture) {
      EXPECT_TRUE(c.centreImage);
    }
  }
  const auto& about = findDialogTemplate(100)->controls;
  EXPECT_EQ(about[0].iconId, 128u);
  EXPECT_TRUE(about[3].defaultButton);

  CString menuText;
  EXPECT_TRUE(menuText.LoadString(101));
  EXPECT_EQ(menuText, CString("&About tuvi..."));
  // No string has the id 102, although a dialog does. The failed load must leave the text of the
  // earlier one in place.
  EXPECT_FALSE(menuText.LoadString(102));
  EXPECT_EQ(menuText, CString("&About tuvi..."));

  for (UINT id : {133u, 134u}) {
    HICON icon = tuvi::framework::findIcon(id);
    ASSERT_NE(icon, nullptr) << id;
    EXPECT_EQ(icon->size, 32);
    // Must hold before the pixels are indexed below; the highest index used is 16 * 32 + 16 = 528,
    // out of 1024.
    ASSERT_EQ(icon->pixels.size(), 32u * 32u);
    // The top byte of a pixel is its alpha: 0 lets the background through, 0xFF hides it.
    EXPECT_EQ(icon->pixels[0] >> 24, 0u) << "corner is transparent";
    EXPECT_EQ(icon->pixels[16 * 32 + 16] >> 24, 0xFFu) << "centre is opaque";
  }
  // The about template names icon 128, yet the lookup has no image for it and gives null.
  EXPECT_EQ(tuvi::framework::findIcon(128), nullptr);
}

TEST(Templates, OpenDialogsShowTheTextsAsUnicode) {
  HeadlessDriver driver;
  AddressDialog login;
  driver
      .then([](HeadlessDriver& d) {
        EXPECT_EQ(d.caption(), "Dialog");
        EXPECT_EQ(d.text(IDOK), u8"连接");
        EXPECT_EQ(d.text(IDCANCEL), u8"退出");
        // The template's own text for this control is empty; the address comes from
        // AddressDialog::OnInitDialog.
        EXPECT_EQ(d.text(IDC_IPADDRESS), "192.168.11.1");
        EXPECT_EQ(d.window()->defaultId, static_cast<UINT>(IDOK));
        EXPECT_EQ(d.window()->controls[4].icon, tuvi::framework::findIcon(134));
      })
      .pressEscape();
  // Blocks until the queued Escape ends the dialog, so the driver's errors are complete when they
  // are read below.
  login.DoModal();
  EXPECT_TRUE(driver.errors().empty());
}

}  // namespace
