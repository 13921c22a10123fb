/*
 * Moves values between a dialog's members and its controls, in the direction m_bSaveAndValidate
 * gives. The DDX functions find their control through controlOf, then either write through the
 * window or read the control's text into the member. Numbers that do not parse end in failWithBox
 * before the member is written, and its throw ends the whole exchange.
 */
#include "data_exchange.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "c_wnd.h"
#include "dialog_window.h"

using tuvi::framework::detail::ControlState;

namespace {

ControlState& controlOf(CDataExchange* pDX, int id) {
  tuvi::framework::detail::DialogWindow* window = pDX->m_pDlgWnd->window();
  ControlState* control = window != nullptr ? window->find(id) : nullptr;
  if (control == nullptr) {
    // Not a DataExchangeFailure, so UpdateData lets it pass to its caller instead of returning
    // FALSE.
    throw std::logic_error("data exchange: the dialog has no control " + std::to_string(id));
  }
  return *control;
}

// The text without the spaces and tabs around it.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

[[noreturn]] void failWithBox(CDataExchange* pDX, const char* message) {
  pDX->m_pDlgWnd->MessageBox(message, nullptr, MB_OK);
  pDX->Fail();
}

}  // namespace

void CDataExchange::Fail() { throw tuvi::framework::DataExchangeFailure{}; }

void DDX_Text(CDataExchange* pDX, int id, double& value) {
  ControlState& control = controlOf(pDX, id);
  if (!pDX->m_bSaveAndValidate) {
    CString text;
    text.Format("%.15g", value);
    pDX->m_pDlgWnd->window()->setText(control, text.str());
    return;
  }
  const std::string text = trimmed(control.text);
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it, so an old ERANGE would refuse a good
  // number.
  errno = 0;
  const double parsed = std::strtod(text.c_str(), &end);
  // "12abc" leaves end at the a and is refused. Empty text needs its own test, since end then
  // already points at the terminator.
  if (text.empty() || *end != '\0' || errno == ERANGE) {
    failWithBox(pDX, "Please enter a number.");
  }
  value = parsed;
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  ControlState& control = controlOf(pDX, id);
  if (!pDX->m_bSaveAndValidate) {
    pDX->m_pDlgWnd->window()->setText(control, std::to_string(value));
    return;
  }
  const std::string text = trimmed(control.text);
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  // Where long is wider than int, 3000000000 parses without ERANGE, hence the int limits.
  if (text.empty() || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
    failWithBox(pDX, "Please enter an integer.");
  }
  value = static_cast<int>(parsed);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  ControlState& control = controlOf(pDX, id);
  if (pDX->m_bSaveAndValidate) {
    value = CString(control.text);
  } else {
    pDX->m_pDlgWnd->window()->setText(control, value.str());
  }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  ControlState& state = controlOf(pDX, id);
  if (control.control() != &state) {
    control.attach(pDX->m_pDlgWnd->window(), &state);
  }
}
