/*
 * Reads a bound address control's fields as bytes and counts those filled.
 */
#include "controls.h"

#include "dialog_window.h"

int CIPAddressCtrl::GetAddress(BYTE& field0, BYTE& field1, BYTE& field2, BYTE& field3) const {
  BYTE* out[4] = {&field0, &field1, &field2, &field3};
  int filled = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const int value = control() != nullptr ? control()->address[i] : -1;
    *out[i] = static_cast<BYTE>(value < 0 ? 0 : value);
    // A typed 0 counts and a blank does not: "10.0..5" gives 3.
    filled += value < 0 ? 0 : 1;
  }
  return filled;
}
