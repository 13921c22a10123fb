// What shows the dialogs: a front end creates and runs the windows, shows message boxes
// and delivers user input and timer ticks as messages to the dialogs.
#pragma once

#include <string>

#include "afx_types.h"

namespace tuvi::framework {
namespace detail {
class DialogWindow;
struct ControlState;
}  // namespace detail

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Creates the view of a new dialog window (not yet shown); false when it cannot.
  virtual bool open(detail::DialogWindow& window) = 0;
  // Shows the window and delivers its messages until the dialog has ended.
  virtual void run(detail::DialogWindow& window) = 0;
  // The dialog asked to end: `run` returns as soon as the current handler is done.
  virtual void ended(detail::DialogWindow& window) = 0;
  // Destroys the view; the window state goes right after.
  virtual void close(detail::DialogWindow& window) = 0;

  // Modal message box owned by `owner` (null: no owner); returns the button chosen.
  virtual int messageBox(detail::DialogWindow* owner, const std::string& text, const std::string& caption,
                         UINT type) = 0;

  // The state changed: a control's text or fields, the window's caption, icons or
  // default button, or its timers (set, changed or killed).
  virtual void controlChanged(detail::DialogWindow& window, detail::ControlState& control) = 0;
  virtual void windowChanged(detail::DialogWindow& window) = 0;
  virtual void timerChanged(detail::DialogWindow& window, UINT_PTR id) = 0;
  // Default handling of a system command that is the front end's (minimise, maximise,
  // restore, move, size).
  virtual void systemCommand(detail::DialogWindow& window, UINT command) = 0;
};

// The front end that dialogs use; null until one is installed (not owned).
FrontEnd* currentFrontEnd();
void setFrontEnd(FrontEnd* frontEnd);

}  // namespace tuvi::framework
