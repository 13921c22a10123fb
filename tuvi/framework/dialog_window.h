// The state of one open dialog window and its controls, shared by the dialog code and
// the front end that shows it.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "c_menu.h"
#include "resources.h"

class CDialog;
class CWnd;

namespace tuvi::framework {

class FrontEnd;

// Horizontal and vertical pixels per dialog unit (an 8-point dialog font).
constexpr double kPixelsPerDialogUnitX = 1.5;
constexpr double kPixelsPerDialogUnitY = 1.625;
int dialogUnitsToPixelsX(int units);
int dialogUnitsToPixelsY(int units);

namespace detail {

// One control of an open dialog.
struct ControlState {
  const ControlTemplate* layout = nullptr;
  std::string text;                          // code-page text
  std::array<int, 4> address{-1, -1, -1, -1};  // address fields, -1 when blank
  HICON icon = nullptr;
  CWnd* bound = nullptr;          // member object bound by control exchange
  std::unique_ptr<CWnd> wrapper;  // handed out for unbound controls
};

class DialogWindow {
 public:
  DialogWindow(CDialog& dialog, const DialogTemplate& layout, FrontEnd& frontEnd);
  ~DialogWindow();
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  CDialog& dialog;
  const DialogTemplate& layout;
  FrontEnd& frontEnd;
  std::vector<ControlState> controls;  // template order; never resized
  std::string caption;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  bool iconic = false;
  UINT defaultId = 0;  // 0: Enter sends IDOK
  int clientWidth = 0;
  int clientHeight = 0;
  bool ended = false;
  INT_PTR result = 0;
  std::map<UINT_PTR, UINT> timers;  // id -> period in ms
  CMenu systemMenu;
  DeviceContext* paintContext = nullptr;  // set while the paint message is handled
  void* view = nullptr;  // the front end's own data

  ControlState* find(int id);
  // Sets a control's code-page text and tells the front end; an address control parses
  // it into its fields.
  void setText(ControlState& control, const std::string& text);
  // Sets field `index` of an address control from typed text: digits only, at most
  // three, values above 255 become 255; no digits leave the field blank.
  void setAddressField(ControlState& control, int index, const std::string& digits);
  void resetSystemMenu();
};

// Text of an address control made from its fields, blank fields empty ("10.0..5").
std::string addressText(const std::array<int, 4>& fields);

}  // namespace detail
}  // namespace tuvi::framework
