#include "c_win_app.h"

#include <cstdio>
#include <exception>

#include "c_wnd.h"
#include "resources.h"

namespace {
CWinApp* theApplication = nullptr;
}

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName) : appName_(appName ? appName : "") {
  m_pszAppName = appName_.c_str();
  if (theApplication == nullptr) {
    theApplication = this;
  }
}

CWinApp::~CWinApp() {
  if (theApplication == this) {
    theApplication = nullptr;
  }
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

void CWinApp::SetRegistryKey(LPCTSTR key) {
  registryKey_ = key ? key : "";
  m_pszRegistryKey = registryKey_.c_str();
}

HICON CWinApp::LoadIcon(UINT id) const { return tuvi::framework::findIcon(id); }

void CWinApp::setDefaultName(const std::string& name) {
  if (appName_.empty()) {
    appName_ = name;
    m_pszAppName = appName_.c_str();
  }
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() { return theApplication; }

void AfxEnableControlContainer(COccManager*) {}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  return init != nullptr && init->dwSize == sizeof(INITCOMMONCONTROLSEX);
}

namespace tuvi::framework {

int runApplication(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) {
    std::fprintf(stderr, "no application object\n");
    return 1;
  }
  if (argc > 0 && argv[0] != nullptr) {
    const std::string path = argv[0];
    app->setDefaultName(path.substr(path.find_last_of('/') + 1));
  }
  try {
    if (app->InitInstance()) {
      std::fprintf(stderr, "%s: InitInstance asked for a message loop, which is not offered\n", app->m_pszAppName);
      app->ExitInstance();
      return 1;
    }
    return app->ExitInstance();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", app->m_pszAppName, e.what());
    return 1;
  }
}

}  // namespace tuvi::framework
