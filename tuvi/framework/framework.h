// The dialog framework: everything a dialog program includes.
#pragma once

#include "afx_types.h"
#include "c_cmd_target.h"
#include "c_dialog.h"
#include "c_menu.h"
#include "c_object.h"
#include "c_string.h"
#include "c_win_app.h"
#include "c_wnd.h"
#include "controls.h"
#include "data_exchange.h"
