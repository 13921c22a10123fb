// control_centre <template id> <control id>: prints "x y", the centre of the control in
// pixels from the top-left corner of the dialog's client area, as the front ends place it.
#include <cstdio>
#include <cstdlib>

#include "framework/dialog_window.h"
#include "framework/resources.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: control_centre <template id> <control id>\n");
    return 2;
  }
  const auto* layout = tuvi::framework::findDialogTemplate(static_cast<UINT>(std::atoi(argv[1])));
  const int id = std::atoi(argv[2]);
  if (layout != nullptr) {
    for (const tuvi::framework::ControlTemplate& c : layout->controls) {
      if (c.id == id) {
        using tuvi::framework::dialogUnitsToPixelsX;
        using tuvi::framework::dialogUnitsToPixelsY;
        std::printf("%d %d\n", dialogUnitsToPixelsX(c.x) + dialogUnitsToPixelsX(c.width) / 2,
                    dialogUnitsToPixelsY(c.y) + dialogUnitsToPixelsY(c.height) / 2);
        return 0;
      }
    }
  }
  std::fprintf(stderr, "control_centre: no control %s in template %s\n", argv[2], argv[1]);
  return 1;
}
