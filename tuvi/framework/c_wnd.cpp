/*
 * Turns calls on a window object into reads and writes of the open window's state, and messages
 * into handler calls. An object with a window and no control stands for the dialog itself; with
 * both it stands for one control; with neither it is unattached, and calls mostly do nothing or
 * return null, zero or FALSE. Setters store the new state before they tell the front end. Messages
 * enter through SendMessage, and WindowProc picks the message map's entry or the default handler.
 */
#include "c_wnd.h"

#include <algorithm>

#include "c_win_app.h"
#include "data_exchange.h"
#include "dialog_window.h"
#include "front_end.h"

using tuvi::framework::findMessageEntry;
using tuvi::framework::detail::ControlState;
using tuvi::framework::detail::DialogWindow;

const CRuntimeClass CWnd::classCWnd = {"CWnd", RUNTIME_CLASS(CCmdTarget)};
const CRuntimeClass* CWnd::GetRuntimeClass() const { return RUNTIME_CLASS(CWnd); }

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

int GetSystemMetrics(int index) {
  constexpr int kIconSize = 32;
  return index == SM_CXICON || index == SM_CYICON ? kIconSize : 0;
}

CWnd::~CWnd() { detach(); }

void CWnd::attach(DialogWindow* window, ControlState* control) {
  // Leaves the former control first, so that its bound pointer does not go on naming an object
  // that has moved elsewhere.
  detach();
  window_ = window;
  control_ = control;
  if (control_ != nullptr) {
    control_->bound = this;
  }
}

void CWnd::detach() {
  // A wrapper made by GetDlgItem can lose its control to a DDX_Control member while still pointing
  // at it; the comparison keeps its detach from clearing the member's binding.
  if (control_ != nullptr && control_->bound == this) {
    control_->bound = nullptr;
  }
  window_ = nullptr;
  control_ = nullptr;
}

void CWnd::SetWindowText(LPCTSTR text) {
  const std::string value = text ? text : "";
  if (control_ != nullptr) {
    window_->setText(*control_, value);
  } else if (window_ != nullptr) {
    window_->caption = value;
    window_->frontEnd.windowChanged(*window_);
  }
}

void CWnd::GetWindowText(CString& text) const {
  if (control_ != nullptr) {
    text = CString(control_->text);
  } else if (window_ != nullptr) {
    text = CString(window_->caption);
  } else {
    text.Empty();
  }
}

CWnd* CWnd::GetDlgItem(int id) const {
  if (window_ == nullptr || control_ != nullptr) {
    return nullptr;
  }
  ControlState* control = window_->find(id);
  if (control == nullptr) {
    return nullptr;
  }
  // The bound object wins, so callers get the member set by DDX_Control. An attached wrapper is
  // itself the bound object and comes back here on the next call.
  if (control->bound != nullptr) {
    return control->bound;
  }
  if (!control->wrapper) {
    control->wrapper = std::make_unique<CWnd>();
    control->wrapper->attach(window_, control);
  }
  return control->wrapper.get();
}

BOOL CWnd::IsIconic() const { return window_ != nullptr && control_ == nullptr && window_->iconic; }

void CWnd::GetClientRect(LPRECT rect) const {
  *rect = RECT{0, 0, 0, 0};
  // A control's size comes from its template, in dialog units; the dialog's own size is already in
  // pixels.
  if (control_ != nullptr) {
    rect->right = tuvi::framework::dialogUnitsToPixelsX(control_->layout->width);
    rect->bottom = tuvi::framework::dialogUnitsToPixelsY(control_->layout->height);
  } else if (window_ != nullptr) {
    rect->right = window_->clientWidth;
    rect->bottom = window_->clientHeight;
  }
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  if (window_ == nullptr || control_ != nullptr) {
    return nullptr;
  }
  HICON& slot = bigIcon ? window_->bigIcon : window_->smallIcon;
  HICON previous = slot;
  slot = icon;
  window_->frontEnd.windowChanged(*window_);
  return previous;
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
  if (window_ == nullptr || control_ != nullptr || !window_->layout.style.systemMenu) {
    return nullptr;
  }
  if (revert) {
    window_->resetSystemMenu();
    return nullptr;
  }
  return &window_->systemMenu;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, std::nullptr_t) {
  if (window_ == nullptr || control_ != nullptr) {
    return 0;
  }
  constexpr UINT kMinimumPeriod = 10;
  // Short periods are raised, so 1 becomes 10 while 50 stays 50. The map is written before the
  // front end is told, so that it finds the new period there.
  window_->timers[id] = std::max(elapse, kMinimumPeriod);
  window_->frontEnd.timerChanged(*window_, id);
  return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
  // An id without a timer erases nothing, which gives FALSE and no call to the front end.
  if (window_ == nullptr || control_ != nullptr || window_->timers.erase(id) == 0) {
    return FALSE;
  }
  window_->frontEnd.timerChanged(*window_, id);
  return TRUE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
  // An unattached object can still show a box: it has no owner then and goes through the installed
  // front end.
  tuvi::framework::FrontEnd* frontEnd =
      window_ != nullptr ? &window_->frontEnd : tuvi::framework::currentFrontEnd();
  if (frontEnd == nullptr) {
    return 0;
  }
  std::string title;
  if (caption != nullptr) {
    title = caption;
  } else if (CWinApp* app = AfxGetApp()) {
    title = app->m_pszAppName;
  }
  return frontEnd->messageBox(window_, text ? text : "", title, type);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Commands are looked up by their id; other messages use 0, as their wParam is not a command id.
  const UINT id = message == WM_COMMAND ? static_cast<UINT>(wParam) : 0;
  const tuvi::framework::MessageMapEntry* entry = findMessageEntry(GetMessageMap(), message, id);
  switch (message) {
    case WM_COMMAND:
      if (entry != nullptr) {
        // A command without an entry goes on to the application object, and is dropped when there
        // is none.
        entry->onCommand(this);
      } else if (CWinApp* app = AfxGetApp()) {
        app->OnCmdMsg(id);
      }
      return 0;
    case WM_TIMER:
      entry != nullptr ? entry->onTimer(this, wParam) : OnTimer(wParam);
      return 0;
    case WM_SYSCOMMAND:
      entry != nullptr ? entry->onSysCommand(this, static_cast<UINT>(wParam), lParam)
                       : OnSysCommand(static_cast<UINT>(wParam), lParam);
      return 0;
    case WM_PAINT:
      entry != nullptr ? entry->onPaint(this) : OnPaint();
      return 0;
    case WM_QUERYDRAGICON:
      return reinterpret_cast<LRESULT>(entry != nullptr ? entry->onQueryDragIcon(this) : OnQueryDragIcon());
    case WM_CLOSE:
      OnClose();
      return 0;
    default:
      // The icon-erase message and any other: the front end paints the background.
      return 0;
  }
}

void CWnd::OnTimer(UINT_PTR) {}

void CWnd::OnSysCommand(UINT id, LPARAM) {
  // The low four bits do not belong to the command: 0xF063 is handled as 0xF060.
  const UINT command = id & 0xFFF0;
  if (command == SC_CLOSE) {
    SendMessage(WM_CLOSE);
  } else if (window_ != nullptr && control_ == nullptr) {
    window_->frontEnd.systemCommand(*window_, command);
  }
}

void CWnd::OnPaint() {}

HCURSOR CWnd::OnQueryDragIcon() { return nullptr; }

void CWnd::OnClose() {
  if (window_ != nullptr && control_ == nullptr) {
    // Closing becomes the Cancel command, so a dialog handles it in the same place as its Cancel
    // button.
    SendMessage(WM_COMMAND, IDCANCEL);
  }
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  if (window_ == nullptr) {
    return FALSE;
  }
  CDataExchange dx(this, saveAndValidate);
  // Fail leaves DoDataExchange by a throw, so the exchanges after the failing one are skipped.
  try {
    DoDataExchange(&dx);
  } catch (const tuvi::framework::DataExchangeFailure&) {
    return FALSE;
  }
  return TRUE;
}

CPaintDC::CPaintDC(CWnd* wnd) : hdc_(wnd != nullptr && wnd->window() ? wnd->window()->paintContext : nullptr) {}

BOOL CPaintDC::DrawIcon(int x, int y, HICON icon) {
  if (hdc_ == nullptr || icon == nullptr) {
    return FALSE;
  }
  hdc_->drawIcon(x, y, icon);
  return TRUE;
}
