// The console's dialog templates. Compiled with the program's code page, so the texts
// below are code-page strings.
#include "framework/resources.h"
#include "resource.h"

namespace tuvi::framework {
namespace {

// Windows language identifiers, with the primary language in the low ten bits: 2052 is 0x0804,
// primary language 4 with sublanguage 2.
constexpr unsigned kChinesePrc = 2052;
constexpr unsigned kEnglishUs = 1033;

// Every button built here is a tab stop; isDefault is for the one that Enter should press.
ControlTemplate button(int id, const char* text, int x, int y, int w, int h, bool isDefault = false) {
  ControlTemplate c;
  c.id = id;
  c.kind = ControlKind::PushButton;
  c.text = text;
  c.x = x;
  c.y = y;
  c.width = w;
  c.height = h;
  c.defaultButton = isDefault;
  c.tabStop = true;
  c.windowClass = "Button";
  return c;
}

// Base for the controls other than push buttons. It leaves tabStop and the edit flags false and
// knows two window classes, so a kind with another class must overwrite windowClass afterwards. A
// group box takes "Button" because Windows implements it as a button style.
ControlTemplate staticControl(ControlKind kind, int id, const char* text, int x, int y, int w, int h) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.text = text;
  c.x = x;
  c.y = y;
  c.width = w;
  c.height = h;
  c.windowClass = kind == ControlKind::GroupBox ? "Button" : "Static";
  return c;
}

// Labels share IDC_STATIC, so code cannot address a single one by id; a text that changes at run
// time needs field instead.
ControlTemplate label(const char* text, int x, int y, int w, int h) {
  return staticControl(ControlKind::Label, IDC_STATIC, text, x, y, w, h);
}

// Only draws a frame: the controls inside it are separate entries with dialog coordinates, so
// moving a group means moving them too.
ControlTemplate group(const char* text, int x, int y, int w, int h) {
  return staticControl(ControlKind::GroupBox, IDC_STATIC, text, x, y, w, h);
}

// Starts empty and is filled at run time by its id, which therefore has to be unique within the
// dialog.
ControlTemplate field(int id, int x, int y, int w, int h) {
  return staticControl(ControlKind::Field, id, "", x, y, w, h);
}

ControlTemplate icon(UINT iconId, int x, int y, int w, int h) {
  ControlTemplate c = staticControl(ControlKind::IconStatic, IDC_STATIC, "", x, y, w, h);
  c.iconId = iconId;
  return c;
}

// Overwrites the "Static" class that staticControl chose, and adds the tab stop without which the
// keyboard could not reach the edit.
ControlTemplate edit(int id, int x, int y, int w, int h) {
  ControlTemplate c = staticControl(ControlKind::Edit, id, "", x, y, w, h);
  c.tabStop = true;
  c.border = true;
  c.autoHScroll = true;
  c.windowClass = "Edit";
  return c;
}

DialogTemplate login() {
  DialogTemplate t;
  t.id = IDD_LOGIN;
  t.language = kChinesePrc;
  t.caption = "Dialog";
  t.width = 259;
  t.height = 96;
  t.fontName = "MS Shell Dlg";
  t.fontPoints = 8;
  t.style.modalFrame = true;
  t.style.caption = true;
  t.style.systemMenu = true;
  // The address control has no builder of its own, so the tab stop and window class are corrected
  // here, before the list below copies the template.
  ControlTemplate address = staticControl(ControlKind::IpAddress, IDC_IPADDRESS, "", 79, 35, 100, 15);
  address.tabStop = true;
  address.windowClass = "SysIPAddress32";
  // The tab order is connect, exit, address; the label and icon are no tab stops. The button ids
  // IDOK and IDCANCEL are what tie them to the dialog's standard handling.
  t.controls = {
      button(IDOK, "连接", 45, 66, 50, 14, true),
      button(IDCANCEL, "退出", 162, 66, 50, 14),
      address,
      label("请输入机器人的IP地址", 87, 18, 84, 8),
      icon(IDI_LOGIN, 227, 14, 20, 20),
  };
  return t;
}

// The ids here are the ones that the main dialog's message map and data exchange use, so a control
// removed or renumbered here must change there too.
DialogTemplate mainDialog() {
  DialogTemplate t;
  t.id = IDD_TUVI_DIALOG;
  t.language = kEnglishUs;
  t.caption = "Tessaro workshop tuvi";
  t.width = 750;
  t.height = 362;
  t.fontName = "MS Shell Dlg";
  t.fontPoints = 8;
  t.style.caption = true;
  t.style.systemMenu = true;
  t.style.resizable = true;
  t.style.visible = true;
  t.style.appWindow = true;
  ControlTemplate picture = staticControl(ControlKind::PictureStatic, IDC_PICTURE, "", 16, 16, 463, 328);
  // Set before the list is built, since the list holds a copy and a later change to picture would
  // not reach it.
  picture.centreImage = true;
  // No button is marked as default; the dialog picks one when it initialises. Groups on the right
  // share x 489 and width 245, ending at 734 and leaving 16 units of the 750 as margin.
  t.controls = {
      button(IDC_BUTTON_GOHERE, "到这去", 678, 125, 48, 18),
      button(IDCANCEL, "退出", 674, 327, 50, 14),
      button(IDC_BUTTON_FORWARD, "向前", 590, 184, 48, 27),
      button(IDC_BUTTON_TURNLEFT, "左转", 522, 231, 48, 27),
      button(IDC_BUTTON_TURNRIGHT, "右转", 654, 231, 48, 27),
      button(IDC_BUTTON_STOP, "停止运动", 590, 231, 48, 27),
      group("运动控制", 489, 163, 245, 182),
      group("设置目标点", 489, 115, 245, 40),
      label("X：", 512, 131, 14, 8),
      edit(IDC_EDIT_TARGET_X, 529, 128, 40, 14),
      label("Y：", 593, 131, 14, 8),
      edit(IDC_EDIT_TARGET_Y, 610, 128, 40, 14),
      group("当前位置", 489, 16, 245, 33),
      label("X", 505, 32, 8, 8),
      label("Y", 585, 32, 8, 8),
      label("YAW", 662, 32, 16, 8),
      field(IDC_POSITION_X, 518, 32, 55, 8),
      field(IDC_POSITION_Y, 595, 32, 55, 8),
      field(IDC_POSITION_YAW, 683, 32, 43, 8),
      label("当前电量", 501, 73, 35, 8),
      field(IDC_BATTERY, 542, 73, 56, 8),
      label("运动状态", 616, 73, 35, 8),
      field(IDC_MOTION_STATUS, 663, 73, 58, 8),
      label("固件版本", 501, 91, 35, 8),
      field(IDC_FIRMWARE_VERSION, 542, 91, 56, 8),
      label("SDK版本", 616, 91, 31, 8),
      field(IDC_SDK_VERSION, 663, 91, 58, 8),
      group("机器人状态", 489, 57, 245, 50),
      picture,
      button(IDC_BUTTON_BACKWARD, "向后", 590, 278, 48, 27),
  };
  return t;
}

DialogTemplate about() {
  DialogTemplate t;
  t.id = IDD_ABOUTBOX;
  t.language = kEnglishUs;
  t.caption = "About tuvi";
  t.width = 170;
  t.height = 62;
  t.fontName = "MS Shell Dlg";
  t.fontPoints = 8;
  t.style.modalFrame = true;
  t.style.caption = true;
  t.style.systemMenu = true;
  t.controls = {
      icon(IDR_ABOUT_ICON, 14, 14, 21, 20),
      label("tuvi, Version 1.0", 42, 14, 114, 8),
      label("Robot operator console", 42, 26, 114, 8),
      button(IDOK, "OK", 113, 41, 50, 14, true),
  };
  return t;
}

}  // namespace

// Built once, on the first call, and kept until the program ends, so references and pointers into
// the table stay valid between calls. A new template must be added to this list to be found.
const std::vector<DialogTemplate>& dialogTemplates() {
  static const std::vector<DialogTemplate> templates = {about(), mainDialog(), login()};
  return templates;
}

// The ampersand marks the letter after it as the menu's keyboard mnemonic, here A.
const std::vector<StringResource>& stringTable() {
  static const std::vector<StringResource> strings = {{IDS_ABOUTBOX, kEnglishUs, "&About tuvi..."}};
  return strings;
}

}  // namespace tuvi::framework
