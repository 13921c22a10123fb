/*
 * Holds the state of an open dialog and keeps its texts, address fields and front end in step. The
 * constructor fills the controls from the template, which must outlive the window because the
 * controls point into it, and then attaches the dialog object. The destructor detaches the dialog
 * and the bound objects, so that they keep no pointer to a window that is gone. setText and
 * setAddressField store the new state before they call controlChanged.
 */
#include "dialog_window.h"

#include <algorithm>
#include <cmath>

#include "c_dialog.h"
#include "front_end.h"

namespace tuvi::framework {

// Rounds to the nearest pixel, halves away from zero: 7 units across are 10.5 and give 11.
int dialogUnitsToPixelsX(int units) { return static_cast<int>(std::lround(units * kPixelsPerDialogUnitX)); }
int dialogUnitsToPixelsY(int units) { return static_cast<int>(std::lround(units * kPixelsPerDialogUnitY)); }

namespace detail {
namespace {

// One address field from text: blank without digits, else the value of its first three
// digits, at most 255.
int addressField(const std::string& text) {
  // -1 means blank until a digit comes. "300" builds 3, 30, 300 and is cut to 255; "x5" stays
  // blank, as reading stops at the x.
  int value = -1;
  int digits = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || digits == 3) {
      break;
    }
    value = (value < 0 ? 0 : value * 10) + (c - '0');
    ++digits;
  }
  return std::min(value, 255);
}

}  // namespace

std::string addressText(const std::array<int, 4>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      text += '.';
    }
    if (fields[i] >= 0) {
      text += std::to_string(fields[i]);
    }
  }
  return text;
}

DialogWindow::DialogWindow(CDialog& dialog, const DialogTemplate& layout, FrontEnd& frontEnd)
    : dialog(dialog),
      layout(layout),
      frontEnd(frontEnd),
      controls(layout.controls.size()),
      caption(layout.caption),
      clientWidth(dialogUnitsToPixelsX(layout.width)),
      clientHeight(dialogUnitsToPixelsY(layout.height)) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlTemplate& c = layout.controls[i];
    controls[i].layout = &c;
    controls[i].text = c.text;
    if (c.kind == ControlKind::IconStatic) {
      controls[i].icon = findIcon(c.iconId);
    }
    // The first default button in template order wins.
    if (c.defaultButton && defaultId == 0) {
      defaultId = static_cast<UINT>(c.id);
    }
  }
  resetSystemMenu();
  dialog.attach(this, nullptr);
}

DialogWindow::~DialogWindow() {
  for (ControlState& control : controls) {
    if (control.bound != nullptr) {
      control.bound->detach();
    }
  }
  dialog.detach();
}

ControlState* DialogWindow::find(int id) {
  // Controls that need no id share this one, so it cannot name a single control.
  if (id == IDC_STATIC) {
    return nullptr;
  }
  for (ControlState& control : controls) {
    if (control.layout->id == id) {
      return &control;
    }
  }
  return nullptr;
}

void DialogWindow::setText(ControlState& control, const std::string& text) {
  if (control.layout->kind == ControlKind::IpAddress) {
    std::array<int, 4> fields{-1, -1, -1, -1};
    std::size_t start = 0;
    for (int& field : fields) {
      // Without a further dot, min turns npos into the text's length, so the last piece runs to
      // the end and the loop stops. "10.0" gives 10, 0 and two blanks, and the stored text becomes
      // "10.0..".
      const std::size_t dot = std::min(text.find('.', start), text.size());
      field = addressField(text.substr(start, dot - start));
      if (dot == text.size()) {
        break;
      }
      start = dot + 1;
    }
    control.address = fields;
    control.text = addressText(fields);
  } else {
    control.text = text;
  }
  frontEnd.controlChanged(*this, control);
}

void DialogWindow::setAddressField(ControlState& control, int index, const std::string& digits) {
  if (index < 0 || index > 3) {
    return;
  }
  control.address[static_cast<std::size_t>(index)] = addressField(digits);
  control.text = addressText(control.address);
  frontEnd.controlChanged(*this, control);
}

void DialogWindow::resetSystemMenu() {
  // Items the program added go too, so the standard ones are not doubled.
  systemMenu.clear();
  systemMenu.AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
  systemMenu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
  if (layout.style.resizable) {
    systemMenu.AppendMenu(MF_STRING, SC_SIZE, "&Size");
  }
  systemMenu.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
  if (layout.style.resizable) {
    systemMenu.AppendMenu(MF_STRING, SC_MAXIMIZE, "Ma&ximize");
  }
  systemMenu.AppendMenu(MF_SEPARATOR);
  systemMenu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

}  // namespace detail
}  // namespace tuvi::framework
