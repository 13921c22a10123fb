// The GTK widgets of one open dialog window.
#pragma once

#include <gtk/gtk.h>

#include <array>
#include <deque>
#include <map>
#include <vector>

#include "dialog_window.h"

namespace tuvi::framework {
class GtkFrontEnd;

namespace detail {

struct GtkDialogView;

// What a control's signal handlers need: the view, the control and an address field.
struct GtkControlRef {
  GtkDialogView* view;
  std::size_t index;
  int field;
};

struct GtkDialogView {
  GtkDialogView(GtkFrontEnd& frontEnd, DialogWindow& window) : frontEnd(frontEnd), window(window) {}

  GtkFrontEnd& frontEnd;
  DialogWindow& window;
  GtkWidget* gtkWindow = nullptr;
  GtkWidget* fixed = nullptr;
  std::vector<GtkWidget*> content;                 // per control: the widget showing its text
  std::vector<std::array<GtkWidget*, 4>> fields;   // per control: address entries
  std::deque<GtkControlRef> refs;
  std::map<UINT_PTR, guint> timerSources;
  GtkWidget* systemMenu = nullptr;  // the last system menu popped up
  GMainLoop* loop = nullptr;
  bool updating = false;  // the view is being updated from the window state
  // The address field that three digits moved the focus to, until it takes input or loses
  // the focus.
  GtkWidget* advancedInto = nullptr;
};

// Builds the window and its controls (not shown); `owner` may be null.
GtkDialogView* buildDialogView(GtkFrontEnd& frontEnd, DialogWindow& window, GtkWindow* owner);
void destroyDialogView(GtkDialogView* view);
// Shows the state of one control, or of the window (caption, icons, default button).
void showControl(GtkDialogView& view, std::size_t index);
void showWindow(GtkDialogView& view);

}  // namespace detail
}  // namespace tuvi::framework
