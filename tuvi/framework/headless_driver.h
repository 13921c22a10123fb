// Front end without a display, for tests. The test writes a script of steps (clicks,
// typing, keys, time passing, answers to message boxes, checks); each step runs in the
// message loop of the innermost open dialog or message box, so a step that opens a
// dialog or box has the following steps run inside it. A loop whose script runs out, or
// a step that cannot be carried out, is recorded in errors() and ends every open window
// (dialogs with -1, boxes with 0): a test never hangs. An exception that leaves a step
// closes every window it passes and leaves DoModal; the driver can run dialogs after it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "front_end.h"

class CDialog;

namespace tuvi::framework {

struct MessageBoxRecord {
  CDialog* owner;       // null without an owner
  std::string text;     // as shown (Unicode)
  std::string caption;  // as shown (Unicode)
  UINT type;
  long long shownAtMs;
};

class HeadlessDriver : public FrontEnd {
 public:
  using Step = std::function<void(HeadlessDriver&)>;

  HeadlessDriver();
  ~HeadlessDriver() override;

  // Script. Dialog steps act on the innermost dialog and fail while a box is open.
  HeadlessDriver& then(Step step);
  HeadlessDriver& click(int id);                                  // a push button
  HeadlessDriver& type(int id, const std::string& unicodeText);   // an edit's or address's whole text
  HeadlessDriver& pressEnter();                                   // focus on an edit or label
  HeadlessDriver& pressEscape();
  HeadlessDriver& closeBox();                                     // the window's close box
  HeadlessDriver& chooseSystemMenuItem(const std::string& unicodeText);
  HeadlessDriver& advance(int ms);  // idle time: every timer fires at each period boundary
  HeadlessDriver& answer(int button = IDOK);  // closes the open message box

  // A blocking call inside a handler: the clock moves on and nothing is delivered.
  void block(int ms) { nowMs_ += ms; }
  long long nowMs() const { return nowMs_; }

  // The innermost open dialog and what it shows; null or empty when there is none.
  CDialog* dialog() const;
  const detail::DialogWindow* window() const;
  std::string text(int id) const;
  std::string caption() const;
  bool messageBoxOpen() const;

  const std::vector<MessageBoxRecord>& messageBoxes() const { return boxes_; }
  const std::vector<std::string>& errors() const { return errors_; }

  // FrontEnd
  bool open(detail::DialogWindow& window) override;
  void run(detail::DialogWindow& window) override;
  void ended(detail::DialogWindow& window) override;
  void close(detail::DialogWindow& window) override;
  int messageBox(detail::DialogWindow* owner, const std::string& text, const std::string& caption,
                 UINT type) override;
  void controlChanged(detail::DialogWindow&, detail::ControlState&) override {}
  void windowChanged(detail::DialogWindow&) override {}
  void timerChanged(detail::DialogWindow& window, UINT_PTR id) override;
  void systemCommand(detail::DialogWindow& window, UINT command) override;

 private:
  struct Frame {
    detail::DialogWindow* window;  // null for a message box
    bool done;
    int result;
  };

  void loop(Frame& frame);
  void fail(const std::string& message);
  detail::DialogWindow* dialogForStep(const char* step);
  // Fires the earliest timer due by `untilMs`; false when none is due.
  bool fireNextTimer(long long untilMs);

  std::deque<Step> steps_;
  std::vector<Frame*> frames_;
  std::map<std::pair<detail::DialogWindow*, UINT_PTR>, long long> due_;
  std::vector<MessageBoxRecord> boxes_;
  std::vector<std::string> errors_;
  long long nowMs_ = 0;
  FrontEnd* previous_;
};

}  // namespace tuvi::framework
