// Entry point of a dialog program: shows its dialogs with GTK and runs its application
// object.
#include <cstdio>

#include "c_win_app.h"
#include "gtk_front_end.h"

int main(int argc, char** argv) {
  tuvi::framework::GtkFrontEnd gtk;
  if (!gtk.initialise(argc, argv)) {
    std::fprintf(stderr, "%s: cannot open the display\n", argc > 0 ? argv[0] : "");
    return 1;
  }
  tuvi::framework::setFrontEnd(&gtk);
  const int code = tuvi::framework::runApplication(argc, argv);
  tuvi::framework::setFrontEnd(nullptr);
  return code;
}
