// The program's resources: dialog templates, the string table and icons, found by id.
#pragma once

#include <cstdint>
#include <vector>

#include "afx_types.h"

namespace tuvi::framework {

enum class ControlKind {
  PushButton,     // push button
  Edit,           // single-line edit
  Label,          // static text
  Field,          // sunken static text with a static edge
  GroupBox,       // group box with its caption
  IconStatic,     // static showing an icon resource
  PictureStatic,  // static showing a bitmap, centred
  IpAddress,      // four-field IPv4 address control
};

// One control of a dialog template; position and size are in dialog units.
struct ControlTemplate {
  int id = IDC_STATIC;
  ControlKind kind = ControlKind::Label;
  const char* text = "";  // code-page text; empty for edits, icons and pictures
  UINT iconId = 0;        // icon resource of an icon static
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool defaultButton = false;  // push button with the default style
  bool tabStop = false;
  bool border = false;        // edits: bordered
  bool autoHScroll = false;   // edits: scrolls horizontally
  bool centreImage = false;   // pictures: image centred
  const char* windowClass = "";
};

struct DialogStyle {
  bool modalFrame = false;
  bool caption = false;
  bool systemMenu = false;
  bool resizable = false;  // resizable frame
  bool visible = false;
  bool appWindow = false;  // shown in the task bar
};

// A dialog template; controls are in tab order.
struct DialogTemplate {
  UINT id = 0;
  unsigned language = 0;
  const char* caption = "";
  int width = 0;
  int height = 0;
  const char* fontName = "";
  int fontPoints = 0;
  DialogStyle style;
  std::vector<ControlTemplate> controls;
};

struct StringResource {
  UINT id;
  unsigned language;
  const char* text;  // code-page text
};

// A square icon of 0xAARRGGBB pixels, row by row from the top.
struct Icon {
  UINT id;
  int size;
  std::vector<std::uint32_t> pixels;
};

// Tables of the program, defined with its resources.
const std::vector<DialogTemplate>& dialogTemplates();
const std::vector<StringResource>& stringTable();
const std::vector<Icon>& icons();

// Lookups; null when the program has no resource of that id.
const DialogTemplate* findDialogTemplate(UINT id);
const char* findString(UINT id);
HICON findIcon(UINT id);

}  // namespace tuvi::framework
