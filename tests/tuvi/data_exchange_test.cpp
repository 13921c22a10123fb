#include <gtest/gtest.h>

#include <string>

#include "test_dialogs.h"

using tuvi::framework::HeadlessDriver;

namespace {

// Main template with a double on the X edit, an int on the Y edit and a text on the
// status field.
class ExchangeDialog : public CDialogEx {
 public:
  ExchangeDialog() : CDialogEx(IDD_TUVI_DIALOG) {}

  double number = 0;
  int integer = 0;
  CString text;

  using CDialogEx::UpdateData;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_EDIT_TARGET_X, number);
    DDX_Text(pDX, IDC_EDIT_TARGET_Y, integer);
    DDX_Text(pDX, IDC_MOTION_STATUS, text);
  }
};

TEST(DataExchange, MembersRoundTripThroughTheControls) {
  struct Case {
    double number;
    int integer;
    const char* text;  // code-page member text
    const char* shownNumber;
    const char* shownInteger;
    const char* shownText;
  };
  const Case cases[] = {
      {0, 0, "", "0", "0", ""},
      {1.5, -7, "Running", "1.5", "-7", "Running"},
      {-123456.789, 2147483647, "运动状态", "-123456.789", "2147483647", u8"运动状态"},
      {1e-7, -2147483647 - 1, "IDLE", "1e-07", "-2147483648", "IDLE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownNumber);
    HeadlessDriver driver;
    ExchangeDialog dlg;
    dlg.number = c.number;
    dlg.integer = c.integer;
    dlg.text = c.text;
    driver.then([&](HeadlessDriver& d) {
             EXPECT_EQ(d.text(IDC_EDIT_TARGET_X), c.shownNumber);
             EXPECT_EQ(d.text(IDC_EDIT_TARGET_Y), c.shownInteger);
             EXPECT_EQ(d.text(IDC_MOTION_STATUS), c.shownText);
             dlg.number = 99;
             dlg.integer = 99;
             dlg.text = "x";
             EXPECT_TRUE(dlg.UpdateData(TRUE));
           })
        .pressEscape();
    dlg.DoModal();
    EXPECT_EQ(dlg.number, c.number);
    EXPECT_EQ(dlg.integer, c.integer);
    EXPECT_EQ(dlg.text, CString(c.text));
    EXPECT_TRUE(driver.errors().empty());
  }
}

TEST(DataExchange, TypedTextIsReadOrRefusedWithABox) {
  struct Case {
    const char* x;
    const char* y;
    bool valid;
    double number;
    int integer;
    const char* box;
  };
  const Case cases[] = {
      {" 2.5 ", "42", true, 2.5, 42, nullptr},
      {"-0.125", " -3\t", true, -0.125, -3, nullptr},
      {"abc", "1", false, 0, 0, "Please enter a number."},
      {"1.5x", "1", false, 0, 0, "Please enter a number."},
      {"", "1", false, 0, 0, "Please enter a number."},
      {"1e999", "1", false, 0, 0, "Please enter a number."},
      {"1", "1.5", false, 1, 0, "Please enter an integer."},
      {"1", "2147483648", false, 1, 0, "Please enter an integer."},
      {"1", "", false, 1, 0, "Please enter an integer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " / " + c.y);
    HeadlessDriver driver;
    ExchangeDialog dlg;
    BOOL valid = -1;
    driver.type(IDC_EDIT_TARGET_X, c.x)
        .type(IDC_EDIT_TARGET_Y, c.y)
        .then([&](HeadlessDriver&) { valid = dlg.UpdateData(TRUE); });
    if (!c.valid) {
      driver.answer(IDOK);
    }
    driver.pressEscape();
    dlg.DoModal();
    EXPECT_EQ(valid, c.valid ? TRUE : FALSE);
    EXPECT_EQ(dlg.number, c.number);
    EXPECT_EQ(dlg.integer, c.integer);
    ASSERT_EQ(driver.messageBoxes().size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(driver.messageBoxes()[0].text, c.box);
      EXPECT_EQ(driver.messageBoxes()[0].owner, &dlg);
    }
    EXPECT_TRUE(driver.errors().empty());
  }
}

TEST(DataExchange, OkDoesNotEndTheDialogWhenAValueIsRefused) {
  HeadlessDriver driver;
  ExchangeDialog dlg;
  driver.type(IDC_EDIT_TARGET_X, "not a number").then([](HeadlessDriver& d) {
    d.dialog()->SendMessage(WM_COMMAND, IDOK);
  });
  driver.answer(IDOK).then([](HeadlessDriver& d) { EXPECT_NE(d.dialog(), nullptr); }).pressEscape();
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(driver.errors().empty());
}

TEST(AddressControl, GetAddressReadsBlankFieldsAsZero) {
  struct Case {
    const char* typed;  // null: keep the text set by OnInitDialog
    const char* host;
    int filled;
  };
  const Case cases[] = {
      {nullptr, "192.168.11.1", 4},
      {"10.0..5", "10.0.0.5", 3},
      {"", "0.0.0.0", 0},
      {"300.1.2", "255.1.2.0", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    HeadlessDriver driver;
    AddressDialog login;
    if (c.typed) {
      driver.type(IDC_IPADDRESS, c.typed);
    }
    driver.pressEnter();
    EXPECT_EQ(login.DoModal(), IDOK);
    EXPECT_EQ(login.host, c.host);
    EXPECT_EQ(login.filledFields, c.filled);
    EXPECT_TRUE(driver.errors().empty());
  }
}

}  // namespace

namespace {

TEST(ControlText, TypedUnicodeIsKeptInTheCodePageAndShownBack) {
  HeadlessDriver driver;
  ExchangeDialog dlg;
  CString typed;
  driver.type(IDC_EDIT_TARGET_X, u8"到这去 \U0001F600")
      .then([&](HeadlessDriver& d) {
        d.dialog()->GetDlgItem(IDC_EDIT_TARGET_X)->GetWindowText(typed);
        EXPECT_EQ(d.text(IDC_EDIT_TARGET_X), u8"到这去 ?");
      })
      .pressEscape();
  dlg.DoModal();
  EXPECT_EQ(typed, CString("到这去 ?"));
  EXPECT_EQ(typed.GetLength(), 8);
}

}  // namespace
