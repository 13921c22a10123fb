// The console's application object and its global objects.
#pragma once

#include <kova/robot_platforms/tessaro_core_platform.h>

#include "framework/framework.h"

class CtuviApp : public CWinApp {
 public:
  CtuviApp();

  // Runs the login dialog and, once connected, the main dialog; always FALSE.
  BOOL InitInstance() override;
  // Releases moveAction and then platform while the library's own globals still stand:
  // the client closes its socket and joins its I/O thread with its loggers alive.
  // Returns 1 when a dialog ended on an error box (or could not be shown), else 0.
  int ExitInstance() override;

  DECLARE_MESSAGE_MAP()

 private:
  int m_exitCode = 0;
};

// Constructed in this order, before the framework's entry runs.
extern CtuviApp theApp;
// The connected robot: assigned by the login dialog, used by the main dialog.
extern kova::robot_platforms::TessaroCorePlatform platform;
// The action of the last motion command; empty until the first.
extern kova::actions::MoveAction moveAction;
