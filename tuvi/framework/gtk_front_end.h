// Front end on GTK 3: each dialog is a window with its controls placed by their
// dialog-unit rectangles, message boxes are GTK message dialogs and window timers are
// GLib timeouts that yield to input and painting. Every dialog and box runs its own
// nested main loop, so the timers of open dialogs keep firing while a box or a nested
// dialog is open; a timer that fell behind (a handler blocked) fires once, not once per
// missed period. An exception that leaves a handler ends every open dialog and box and
// is rethrown from DoModal.
#pragma once

#include <exception>
#include <map>
#include <vector>

#include "front_end.h"

typedef struct _GdkPixbuf GdkPixbuf;
typedef struct _GtkWidget GtkWidget;

namespace tuvi::framework {

class GtkFrontEnd : public FrontEnd {
 public:
  GtkFrontEnd() = default;
  ~GtkFrontEnd() override;
  GtkFrontEnd(const GtkFrontEnd&) = delete;
  GtkFrontEnd& operator=(const GtkFrontEnd&) = delete;

  // Takes the locale from the environment, numbers aside (they keep the C form), and
  // connects to the display; false when there is none.
  bool initialise(int& argc, char**& argv);

  bool open(detail::DialogWindow& window) override;
  void run(detail::DialogWindow& window) override;
  void ended(detail::DialogWindow& window) override;
  void close(detail::DialogWindow& window) override;
  int messageBox(detail::DialogWindow* owner, const std::string& text, const std::string& caption,
                 UINT type) override;
  void controlChanged(detail::DialogWindow& window, detail::ControlState& control) override;
  void windowChanged(detail::DialogWindow& window) override;
  void timerChanged(detail::DialogWindow& window, UINT_PTR id) override;
  void systemCommand(detail::DialogWindow& window, UINT command) override;

  // Runs a handler from a GTK callback; an exception ends every open window.
  template <typename F>
  void guarded(F&& handler) {
    if (pending_) {
      return;
    }
    try {
      handler();
    } catch (...) {
      pending_ = std::current_exception();
      endEverything();
    }
  }
  GdkPixbuf* pixbuf(HICON icon);
  void armTimer(detail::DialogWindow& window, UINT_PTR id);

 private:
  void endEverything();
  void rethrowPending();

  bool initialised_ = false;
  std::exception_ptr pending_;
  std::vector<detail::DialogWindow*> running_;
  std::vector<GtkWidget*> boxes_;
  std::map<HICON, GdkPixbuf*> pixbufs_;
};

}  // namespace tuvi::framework
