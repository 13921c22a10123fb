#include "gtk_front_end.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <clocale>

#include "c_dialog.h"
#include "gtk_dialog_view.h"
#include "text_codec.h"

namespace tuvi::framework {

using detail::DialogWindow;
using detail::GtkDialogView;

namespace {

// Dialog look: the 8-point dialog font with a CJK face, and controls as compact as their
// dialog-unit rectangles.
constexpr const char* kStyle =
    "* { font-family: \"Noto Sans CJK SC\", \"WenQuanYi Micro Hei\", sans-serif; font-size: 9pt; }\n"
    "button { padding: 0 2px; min-height: 0; min-width: 0; }\n"
    "entry { padding: 0 2px; min-height: 0; }\n"
    "frame.address entry { padding: 0; min-width: 0; }\n"
    "frame > label { margin: 0 2px; }\n";

GtkDialogView* viewOf(DialogWindow& window) { return static_cast<GtkDialogView*>(window.view); }

struct Tick {
  GtkFrontEnd* frontEnd;
  DialogWindow* window;
  UINT_PTR id;
};

gboolean onTick(gpointer data) {
  const Tick tick = *static_cast<Tick*>(data);
  GtkDialogView* view = viewOf(*tick.window);
  view->timerSources.erase(tick.id);
  // The next tick is armed before this one is handled: it can fire inside a message box
  // the handler opens, and ticks missed while the handler blocked are not made up.
  tick.frontEnd->armTimer(*tick.window, tick.id);
  tick.frontEnd->guarded([&tick] {
    if (!tick.window->ended) {
      tick.window->dialog.SendMessage(WM_TIMER, tick.id);
    }
  });
  return G_SOURCE_REMOVE;
}

}  // namespace

GtkFrontEnd::~GtkFrontEnd() {
  for (const auto& [icon, pixbuf] : pixbufs_) {
    g_object_unref(pixbuf);
  }
}

bool GtkFrontEnd::initialise(int& argc, char**& argv) {
  // The user's locale for everything but numbers: the program reads and writes them in
  // the C form ("1.5", never "1,5"), as it would without a display.
  gtk_disable_setlocale();
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  if (!gtk_init_check(&argc, &argv)) {
    return false;
  }
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, kStyle, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
  initialised_ = true;
  return true;
}

bool GtkFrontEnd::open(DialogWindow& window) {
  if (!initialised_ || pending_) {
    return false;
  }
  GtkWindow* owner = nullptr;
  if (CWnd* ownerWnd = window.dialog.owner(); ownerWnd != nullptr && ownerWnd->window() != nullptr) {
    if (auto* ownerView = viewOf(*ownerWnd->window())) {
      owner = GTK_WINDOW(ownerView->gtkWindow);
    }
  }
  window.view = detail::buildDialogView(*this, window, owner);
  return true;
}

void GtkFrontEnd::run(DialogWindow& window) {
  GtkDialogView* view = viewOf(window);
  view->loop = g_main_loop_new(nullptr, FALSE);
  running_.push_back(&window);
  gtk_widget_show_all(view->gtkWindow);
  if (!window.ended && !pending_) {
    g_main_loop_run(view->loop);
  }
  running_.erase(std::find(running_.begin(), running_.end(), &window));
  gtk_widget_hide(view->gtkWindow);
  g_main_loop_unref(view->loop);
  view->loop = nullptr;
  rethrowPending();
}

void GtkFrontEnd::ended(DialogWindow& window) {
  GtkDialogView* view = viewOf(window);
  if (view != nullptr && view->loop != nullptr) {
    g_main_loop_quit(view->loop);
  }
}

void GtkFrontEnd::close(DialogWindow& window) {
  if (GtkDialogView* view = viewOf(window)) {
    detail::destroyDialogView(view);
    window.view = nullptr;
  }
}

int GtkFrontEnd::messageBox(DialogWindow* owner, const std::string& text, const std::string& caption, UINT) {
  if (!initialised_ || pending_) {
    return 0;
  }
  GtkWindow* parent = owner != nullptr && viewOf(*owner) != nullptr ? GTK_WINDOW(viewOf(*owner)->gtkWindow) : nullptr;
  GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER, GTK_BUTTONS_OK, "%s",
                                          toUnicode(text).c_str());
  gtk_window_set_title(GTK_WINDOW(box), toUnicode(caption).c_str());
  boxes_.push_back(box);
  const gint response = gtk_dialog_run(GTK_DIALOG(box));
  boxes_.erase(std::find(boxes_.begin(), boxes_.end(), box));
  gtk_widget_destroy(box);
  return response == GTK_RESPONSE_NONE ? 0 : IDOK;
}

void GtkFrontEnd::controlChanged(DialogWindow& window, detail::ControlState& control) {
  if (GtkDialogView* view = viewOf(window)) {
    detail::showControl(*view, static_cast<std::size_t>(&control - window.controls.data()));
  }
}

void GtkFrontEnd::windowChanged(DialogWindow& window) {
  if (GtkDialogView* view = viewOf(window)) {
    detail::showWindow(*view);
  }
}

void GtkFrontEnd::timerChanged(DialogWindow& window, UINT_PTR id) {
  GtkDialogView* view = viewOf(window);
  if (view == nullptr) {
    return;
  }
  if (auto source = view->timerSources.find(id); source != view->timerSources.end()) {
    g_source_remove(source->second);
    view->timerSources.erase(source);
  }
  armTimer(window, id);
}

void GtkFrontEnd::armTimer(DialogWindow& window, UINT_PTR id) {
  GtkDialogView* view = viewOf(window);
  auto timer = window.timers.find(id);
  if (view == nullptr || timer == window.timers.end()) {
    return;
  }
  // Below input, layout and painting: a tick that is due waits for them, so a window
  // whose ticks each take longer than the period still repaints between them.
  view->timerSources[id] = g_timeout_add_full(
      G_PRIORITY_DEFAULT_IDLE, timer->second, onTick, new Tick{this, &window, id},
      [](gpointer data) { delete static_cast<Tick*>(data); });
}

void GtkFrontEnd::systemCommand(DialogWindow& window, UINT command) {
  GtkDialogView* view = viewOf(window);
  if (view == nullptr) {
    return;
  }
  GtkWindow* gtkWindow = GTK_WINDOW(view->gtkWindow);
  switch (command) {
    case SC_MINIMIZE:
      gtk_window_iconify(gtkWindow);
      break;
    case SC_MAXIMIZE:
      gtk_window_maximize(gtkWindow);
      break;
    case SC_RESTORE:
      gtk_window_deiconify(gtkWindow);
      gtk_window_unmaximize(gtkWindow);
      break;
    case SC_MOVE:
      gtk_window_begin_move_drag(gtkWindow, 0, 0, 0, GDK_CURRENT_TIME);
      break;
    case SC_SIZE:
      gtk_window_begin_resize_drag(gtkWindow, GDK_WINDOW_EDGE_SOUTH_EAST, 0, 0, 0, GDK_CURRENT_TIME);
      break;
    default:
      break;
  }
}

GdkPixbuf* GtkFrontEnd::pixbuf(HICON icon) {
  auto known = pixbufs_.find(icon);
  if (known != pixbufs_.end()) {
    return known->second;
  }
  GdkPixbuf* image = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, icon->size, icon->size);
  guchar* pixels = gdk_pixbuf_get_pixels(image);
  const int stride = gdk_pixbuf_get_rowstride(image);
  for (int y = 0; y < icon->size; ++y) {
    for (int x = 0; x < icon->size; ++x) {
      const std::uint32_t argb = icon->pixels[static_cast<std::size_t>(y * icon->size + x)];
      guchar* p = pixels + y * stride + x * 4;
      p[0] = static_cast<guchar>(argb >> 16);
      p[1] = static_cast<guchar>(argb >> 8);
      p[2] = static_cast<guchar>(argb);
      p[3] = static_cast<guchar>(argb >> 24);
    }
  }
  pixbufs_[icon] = image;
  return image;
}

void GtkFrontEnd::endEverything() {
  for (DialogWindow* window : running_) {
    if (!window->ended) {
      window->ended = true;
      window->result = -1;
    }
    ended(*window);
  }
  for (GtkWidget* box : boxes_) {
    gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_NONE);
  }
}

void GtkFrontEnd::rethrowPending() {
  if (pending_) {
    std::exception_ptr error = pending_;
    pending_ = nullptr;
    std::rethrow_exception(error);
  }
}

}  // namespace tuvi::framework
