#include "c_dialog.h"

#include "c_win_app.h"
#include "dialog_window.h"
#include "front_end.h"

using tuvi::framework::FrontEnd;
using tuvi::framework::detail::DialogWindow;

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
END_MESSAGE_MAP()

namespace {

// Closes the front end's view when DoModal leaves, also by an exception.
struct ViewCloser {
  FrontEnd& frontEnd;
  DialogWindow& window;
  ~ViewCloser() { frontEnd.close(window); }
};

}  // namespace

INT_PTR CDialog::DoModal() {
  FrontEnd* frontEnd = tuvi::framework::currentFrontEnd();
  const tuvi::framework::DialogTemplate* layout = tuvi::framework::findDialogTemplate(m_nIDTemplate);
  if (frontEnd == nullptr || layout == nullptr || window() != nullptr) {
    return -1;
  }
  DialogWindow window(*this, *layout, *frontEnd);
  if (!frontEnd->open(window)) {
    return -1;
  }
  ViewCloser closer{*frontEnd, window};
  OnInitDialog();
  if (!window.ended) {
    frontEnd->run(window);
  }
  return window.result;
}

BOOL CDialog::OnInitDialog() {
  if (!UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}

void CDialog::EndDialog(int result) {
  DialogWindow* w = window();
  if (w == nullptr || control() != nullptr) {
    return;
  }
  w->result = result;
  if (!w->ended) {
    w->ended = true;
    w->frontEnd.ended(*w);
  }
}

void CDialog::SetDefID(UINT id) {
  if (DialogWindow* w = window()) {
    w->defaultId = id;
    w->frontEnd.windowChanged(*w);
  }
}

CWnd* CDialog::owner() const {
  if (m_pParentWnd != nullptr) {
    return m_pParentWnd;
  }
  CWinApp* app = AfxGetApp();
  if (app != nullptr && app->m_pMainWnd != this) {
    return app->m_pMainWnd;
  }
  return nullptr;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) {
    EndDialog(IDOK);
  }
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
