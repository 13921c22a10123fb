/*
 * Keeps a plain pointer to the front end the dialogs currently use.
 */
#include "front_end.h"

namespace tuvi::framework {
namespace {
FrontEnd* installed = nullptr;
}

FrontEnd* currentFrontEnd() { return installed; }

void setFrontEnd(FrontEnd* frontEnd) { installed = frontEnd; }

}  // namespace tuvi::framework
