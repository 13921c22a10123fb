#include "headless_driver.h"

#include "c_dialog.h"
#include "dialog_window.h"
#include "text_codec.h"

namespace tuvi::framework {

using detail::ControlState;
using detail::DialogWindow;

HeadlessDriver::HeadlessDriver() : previous_(currentFrontEnd()) { setFrontEnd(this); }

HeadlessDriver::~HeadlessDriver() { setFrontEnd(previous_); }

HeadlessDriver& HeadlessDriver::then(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

HeadlessDriver& HeadlessDriver::click(int id) {
  return then([id](HeadlessDriver& d) {
    DialogWindow* w = d.dialogForStep("click");
    if (w == nullptr) {
      return;
    }
    ControlState* c = w->find(id);
    if (c == nullptr || c->layout->kind != ControlKind::PushButton) {
      d.fail("click: no push button " + std::to_string(id));
      return;
    }
    w->dialog.SendMessage(WM_COMMAND, static_cast<WPARAM>(id));
  });
}

HeadlessDriver& HeadlessDriver::type(int id, const std::string& unicodeText) {
  return then([id, unicodeText](HeadlessDriver& d) {
    DialogWindow* w = d.dialogForStep("type");
    if (w == nullptr) {
      return;
    }
    ControlState* c = w->find(id);
    if (c == nullptr || (c->layout->kind != ControlKind::Edit && c->layout->kind != ControlKind::IpAddress)) {
      d.fail("type: no edit or address control " + std::to_string(id));
      return;
    }
    w->setText(*c, fromUnicode(unicodeText));
  });
}

HeadlessDriver& HeadlessDriver::pressEnter() {
  return then([](HeadlessDriver& d) {
    if (DialogWindow* w = d.dialogForStep("Enter")) {
      w->dialog.SendMessage(WM_COMMAND, w->defaultId != 0 ? w->defaultId : IDOK);
    }
  });
}

HeadlessDriver& HeadlessDriver::pressEscape() {
  return then([](HeadlessDriver& d) {
    if (DialogWindow* w = d.dialogForStep("Escape")) {
      w->dialog.SendMessage(WM_COMMAND, IDCANCEL);
    }
  });
}

HeadlessDriver& HeadlessDriver::closeBox() {
  return then([](HeadlessDriver& d) {
    if (DialogWindow* w = d.dialogForStep("close box")) {
      w->dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    }
  });
}

HeadlessDriver& HeadlessDriver::chooseSystemMenuItem(const std::string& unicodeText) {
  return then([unicodeText](HeadlessDriver& d) {
    DialogWindow* w = d.dialogForStep("system menu");
    if (w == nullptr) {
      return;
    }
    for (const CMenu::Item& item : w->systemMenu.items()) {
      if (item.flags != MF_SEPARATOR && toUnicode(item.text.str()) == unicodeText) {
        w->dialog.SendMessage(WM_SYSCOMMAND, item.id);
        return;
      }
    }
    d.fail("system menu: no item \"" + unicodeText + "\"");
  });
}

HeadlessDriver& HeadlessDriver::advance(int ms) {
  return then([ms](HeadlessDriver& d) {
    const long long until = d.nowMs_ + ms;
    while (d.fireNextTimer(until)) {
    }
    if (d.nowMs_ < until) {
      d.nowMs_ = until;
    }
  });
}

HeadlessDriver& HeadlessDriver::answer(int button) {
  return then([button](HeadlessDriver& d) {
    if (d.frames_.empty() || d.frames_.back()->window != nullptr) {
      d.fail("answer: no message box is open");
      return;
    }
    d.frames_.back()->result = button;
    d.frames_.back()->done = true;
  });
}

bool HeadlessDriver::fireNextTimer(long long untilMs) {
  DialogWindow* window = nullptr;
  UINT_PTR id = 0;
  long long earliest = untilMs + 1;
  for (const Frame* frame : frames_) {
    DialogWindow* w = frame->window;
    if (w == nullptr || w->ended) {
      continue;
    }
    for (const auto& [timerId, period] : w->timers) {
      auto due = due_.find({w, timerId});
      if (due != due_.end() && due->second < earliest) {
        earliest = due->second;
        window = w;
        id = timerId;
      }
    }
  }
  if (window == nullptr) {
    return false;
  }
  if (nowMs_ < earliest) {
    nowMs_ = earliest;
  }
  // The next tick counts from this one: ticks missed while nothing ran are not made up.
  due_[{window, id}] = nowMs_ + window->timers.at(id);
  window->dialog.SendMessage(WM_TIMER, id);
  return true;
}

CDialog* HeadlessDriver::dialog() const {
  const DialogWindow* w = window();
  return w != nullptr ? &w->dialog : nullptr;
}

const DialogWindow* HeadlessDriver::window() const {
  for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
    if ((*it)->window != nullptr) {
      return (*it)->window;
    }
  }
  return nullptr;
}

std::string HeadlessDriver::text(int id) const {
  DialogWindow* w = const_cast<DialogWindow*>(window());
  const ControlState* c = w != nullptr ? w->find(id) : nullptr;
  return c != nullptr ? toUnicode(c->text) : std::string();
}

std::string HeadlessDriver::caption() const {
  const DialogWindow* w = window();
  return w != nullptr ? toUnicode(w->caption) : std::string();
}

bool HeadlessDriver::messageBoxOpen() const { return !frames_.empty() && frames_.back()->window == nullptr; }

bool HeadlessDriver::open(DialogWindow&) { return true; }

void HeadlessDriver::run(DialogWindow& window) {
  Frame frame{&window, false, 0};
  loop(frame);
}

void HeadlessDriver::ended(DialogWindow& window) {
  for (Frame* frame : frames_) {
    if (frame->window == &window) {
      frame->done = true;
    }
  }
}

void HeadlessDriver::close(DialogWindow& window) {
  for (auto it = due_.begin(); it != due_.end();) {
    it = it->first.first == &window ? due_.erase(it) : std::next(it);
  }
}

int HeadlessDriver::messageBox(DialogWindow* owner, const std::string& text, const std::string& caption,
                               UINT type) {
  boxes_.push_back(
      MessageBoxRecord{owner != nullptr ? &owner->dialog : nullptr, toUnicode(text), toUnicode(caption), type, nowMs_});
  Frame frame{nullptr, false, 0};
  loop(frame);
  return frame.result;
}

void HeadlessDriver::timerChanged(DialogWindow& window, UINT_PTR id) {
  auto timer = window.timers.find(id);
  if (timer == window.timers.end()) {
    due_.erase({&window, id});
  } else {
    due_[{&window, id}] = nowMs_ + timer->second;
  }
}

void HeadlessDriver::systemCommand(DialogWindow& window, UINT command) {
  if (command == SC_MINIMIZE) {
    window.iconic = true;
  } else if (command == SC_RESTORE) {
    window.iconic = false;
  }
}

void HeadlessDriver::loop(Frame& frame) {
  frames_.push_back(&frame);
  // The frame goes also when a step throws: the exception leaves every loop it crosses.
  struct Pop {
    std::vector<Frame*>& frames;
    ~Pop() { frames.pop_back(); }
  } pop{frames_};
  while (!frame.done) {
    if (steps_.empty()) {
      fail(frame.window != nullptr ? "script ended while a dialog is open" : "script ended while a message box is open");
      break;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(*this);
  }
}

void HeadlessDriver::fail(const std::string& message) {
  errors_.push_back(message);
  steps_.clear();
  for (Frame* frame : frames_) {
    frame->done = true;
    if (frame->window != nullptr && !frame->window->ended) {
      frame->window->ended = true;
      frame->window->result = -1;
    }
  }
}

DialogWindow* HeadlessDriver::dialogForStep(const char* step) {
  if (frames_.empty() || frames_.back()->window == nullptr) {
    fail(std::string(step) + (frames_.empty() ? ": no dialog is open" : ": a message box is open"));
    return nullptr;
  }
  return frames_.back()->window;
}

}  // namespace tuvi::framework
