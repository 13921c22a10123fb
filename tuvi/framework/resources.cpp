/*
 * Looks resources up by a linear scan of their tables and returns the first match; the pointers
 * come from those tables, so a caller does not own them.
 */
#include "resources.h"

namespace tuvi::framework {

const DialogTemplate* findDialogTemplate(UINT id) {
  for (const DialogTemplate& t : dialogTemplates()) {
    if (t.id == id) {
      return &t;
    }
  }
  return nullptr;
}

const char* findString(UINT id) {
  for (const StringResource& s : stringTable()) {
    if (s.id == id) {
      return s.text;
    }
  }
  return nullptr;
}

HICON findIcon(UINT id) {
  for (const Icon& icon : icons()) {
    if (icon.id == id) {
      return &icon;
    }
  }
  return nullptr;
}

}  // namespace tuvi::framework
