/*
 * Builds the GTK window of one dialog and carries changes both ways between its widgets and the
 * DialogWindow state. buildDialogView creates the widgets and connects signals, whose handlers
 * store typed text or send messages to the dialog; showControl and showWindow copy state back into
 * the widgets. GTK's text is Unicode and the state's is code-page text, so control texts are
 * converted on the way. Signal handlers hold pointers to the view and into its refs, which must
 * therefore stay in place until destroyDialogView has destroyed the window.
 */
#include "gtk_dialog_view.h"

#include <string>

#include "c_dialog.h"
#include "gtk_front_end.h"
#include "text_codec.h"

namespace tuvi::framework::detail {
namespace {

ControlState& stateOf(const GtkControlRef* ref) { return ref->view->window.controls[ref->index]; }

void sendCommand(GtkDialogView& view, UINT id) {
  view.frontEnd.guarded([&view, id] {
    // Drops input that arrives after the dialog has asked to end but while its widgets still
    // exist.
    if (!view.window.ended) {
      view.window.dialog.SendMessage(WM_COMMAND, id);
    }
  });
}

void sendEnter(GtkDialogView& view) {
  sendCommand(view, view.window.defaultId != 0 ? view.window.defaultId : static_cast<UINT>(IDOK));
}

void sendSystemCommand(GtkDialogView& view, UINT command) {
  view.frontEnd.guarded([&view, command] {
    if (!view.window.ended) {
      view.window.dialog.SendMessage(WM_SYSCOMMAND, command);
    }
  });
}

void onButtonClicked(GtkButton*, gpointer data) {
  auto* ref = static_cast<GtkControlRef*>(data);
  sendCommand(*ref->view, static_cast<UINT>(stateOf(ref).layout->id));
}

void onEntryChanged(GtkEditable* editable, gpointer data) {
  auto* ref = static_cast<GtkControlRef*>(data);
  // Text set by showControl comes from the state already and must not be written back through the
  // conversion.
  if (!ref->view->updating) {
    // Written straight into the state without controlChanged, because the entry already shows it.
    stateOf(ref).text = fromUnicode(gtk_entry_get_text(GTK_ENTRY(editable)));
  }
}

void onEntryActivate(GtkEntry*, gpointer data) { sendEnter(*static_cast<GtkControlRef*>(data)->view); }

// A typed field goes into the address; a field full with three digits moves on.
void onFieldChanged(GtkEditable* editable, gpointer data) {
  auto* ref = static_cast<GtkControlRef*>(data);
  // Without this test, showControl filling the four entries one by one would call setAddressField
  // again for each of them.
  if (ref->view->updating) {
    return;
  }
  const std::string digits = gtk_entry_get_text(GTK_ENTRY(editable));
  ref->view->window.setAddressField(stateOf(ref), ref->field, digits);
  // The test uses the typed digits, so 300, stored as 255, still moves on. The focus test keeps a
  // change in a field the user is not in from moving the focus.
  if (digits.size() == 3 && ref->field < 3 && gtk_widget_has_focus(GTK_WIDGET(editable))) {
    GtkWidget* next = ref->view->fields[ref->index][static_cast<std::size_t>(ref->field) + 1];
    gtk_widget_grab_focus(next);
    // Marks the field as entered automatically; onFieldInsertText reads the mark to recognise a
    // dot that belongs to the field before.
    ref->view->advancedInto = next;
  }
}

gboolean onFieldFocusOut(GtkWidget* widget, GdkEvent*, gpointer data) {
  auto* ref = static_cast<GtkControlRef*>(data);
  // Once the user leaves the field the mark no longer applies, and a dot typed there later moves
  // on as usual.
  if (ref->view->advancedInto == widget) {
    ref->view->advancedInto = nullptr;
  }
  return FALSE;
}

// An address field takes digits only; a dot moves on to the next field, except the dot
// that follows a field which three digits completed (it ends that field, already left).
void onFieldInsertText(GtkEditable* editable, gchar* text, gint length, gint* position, gpointer data) {
  auto* ref = static_cast<GtkControlRef*>(data);
  // Must be read before the next line clears it: the mark holds for one insertion.
  const bool justEntered = ref->view->advancedInto == GTK_WIDGET(editable);
  ref->view->advancedInto = nullptr;
  // GTK gives a negative length for text that ends in a NUL; otherwise the length decides and no
  // terminator may be assumed.
  const std::string typed(text, length < 0 ? std::char_traits<char>::length(text) : static_cast<std::size_t>(length));
  std::string digits;
  bool dot = false;
  for (char c : typed) {
    if (c >= '0' && c <= '9') {
      digits += c;
    }
    dot = dot || c == '.';
  }
  // Plain digits go on to GTK's own insertion. Anything else stops the signal, and just the digits
  // are put in: pasting "1a2" enters "12".
  if (digits != typed) {
    g_signal_stop_emission_by_name(editable, "insert-text");
    if (!digits.empty()) {
      // The insertion below emits insert-text again, so this handler is blocked meanwhile to keep
      // it from entering itself. Passing position on lets GTK move it past the new digits.
      g_signal_handlers_block_by_func(editable, reinterpret_cast<gpointer>(onFieldInsertText), data);
      gtk_editable_insert_text(editable, digits.c_str(), static_cast<gint>(digits.size()), position);
      g_signal_handlers_unblock_by_func(editable, reinterpret_cast<gpointer>(onFieldInsertText), data);
    }
  }
  // Typing "192.168": the 2 completes field 0 and moves to field 1, the dot is then swallowed, and
  // 168 lands in field 1. Typing "10.5": two digits move nothing, so the dot does. A dot found
  // means typed is not empty, so typed[0] exists.
  if (dot && ref->field < 3 && !(justEntered && typed[0] == '.')) {
    gtk_widget_grab_focus(ref->view->fields[ref->index][static_cast<std::size_t>(ref->field) + 1]);
  }
}

// Mnemonic form of a menu text: '&' marks the mnemonic, a tab starts the key hint.
std::string menuLabel(const std::string& text) {
  std::string label;
  for (char c : text.substr(0, text.find('\t'))) {
    // "&Close\tAlt+F4" becomes "_Close". An underscore in the text is doubled, as GTK would
    // otherwise take it for a mnemonic mark.
    label += c == '&' ? "_" : c == '_' ? "__" : std::string(1, c);
  }
  return label;
}

void onSystemMenuItem(GtkMenuItem* item, gpointer data) {
  const auto command = static_cast<UINT>(GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(item), "command")));
  sendSystemCommand(*static_cast<GtkDialogView*>(data), command);
}

void popUpSystemMenu(GtkDialogView& view, GdkEvent* event) {
  // Built afresh for each pop-up, so that it shows the items systemMenu has now. The view holds
  // its own reference, released when the next menu replaces this one or the view is destroyed.
  GtkWidget* menu = g_object_ref_sink(gtk_menu_new());
  for (const CMenu::Item& item : view.window.systemMenu.items()) {
    GtkWidget* entry = item.flags & MF_SEPARATOR
                           ? gtk_separator_menu_item_new()
                           : gtk_menu_item_new_with_mnemonic(menuLabel(toUnicode(item.text.str())).c_str());
    // The id is stored in the pointer value itself, so there is nothing to free; onSystemMenuItem
    // unpacks it the same way.
    g_object_set_data(G_OBJECT(entry), "command", GUINT_TO_POINTER(static_cast<guint>(item.id)));
    g_signal_connect(entry, "activate", G_CALLBACK(onSystemMenuItem), &view);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
  }
  gtk_widget_show_all(menu);
  if (view.systemMenu != nullptr) {
    gtk_widget_destroy(view.systemMenu);
    g_object_unref(view.systemMenu);
  }
  view.systemMenu = menu;
  gtk_menu_popup_at_widget(GTK_MENU(menu), view.fixed, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, event);
}

gboolean onKeyPress(GtkWidget* widget, GdkEventKey* event, gpointer data) {
  auto& view = *static_cast<GtkDialogView*>(data);
  switch (event->keyval) {
    case GDK_KEY_Escape:
      sendCommand(view, IDCANCEL);
      return TRUE;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter: {
      GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(widget));
      if (focus != nullptr && (GTK_IS_BUTTON(focus) || GTK_IS_ENTRY(focus))) {
        return FALSE;  // a focused button clicks itself; an entry reports activate
      }
      sendEnter(view);
      return TRUE;
    }
    case GDK_KEY_F1:
      sendCommand(view, ID_HELP);  // the application handles it when the dialog does not
      return TRUE;
    case GDK_KEY_space:
      // Mod1 is normally the Alt key. A space without it goes on to the focused widget, where it
      // may press a button or be typed.
      if (event->state & GDK_MOD1_MASK) {
        popUpSystemMenu(view, reinterpret_cast<GdkEvent*>(event));
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
  // Takes the same way as Close in the system menu; by default SC_CLOSE leads to WM_CLOSE and that
  // to IDCANCEL.
  sendSystemCommand(*static_cast<GtkDialogView*>(data), SC_CLOSE);
  return TRUE;  // the dialog decides; the window goes when DoModal returns
}

gboolean onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  static_cast<GtkDialogView*>(data)->window.iconic = (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
  return FALSE;
}

struct CairoContext : DeviceContext {
  CairoContext(GtkFrontEnd& frontEnd, cairo_t* cr) : frontEnd(frontEnd), cr(cr) {}
  void drawIcon(int x, int y, HICON icon) override {
    gdk_cairo_set_source_pixbuf(cr, frontEnd.pixbuf(icon), x, y);
    cairo_paint(cr);
  }
  GtkFrontEnd& frontEnd;
  cairo_t* cr;
};

gboolean onDraw(GtkWidget*, cairo_t* cr, gpointer data) {
  auto& view = *static_cast<GtkDialogView*>(data);
  // Lives on this stack frame, so paintContext has to be reset before returning. A CPaintDC made
  // outside painting then finds null, and its DrawIcon returns FALSE.
  CairoContext context(view.frontEnd, cr);
  view.window.paintContext = &context;
  view.frontEnd.guarded([&view] { view.window.dialog.SendMessage(WM_PAINT); });
  view.window.paintContext = nullptr;
  return FALSE;  // the controls draw themselves
}

void onSizeAllocate(GtkWidget*, GdkRectangle* allocation, gpointer data) {
  auto& view = *static_cast<GtkDialogView*>(data);
  // GetClientRect reads these, so after a resize it gives the present size, not the template's.
  view.window.clientWidth = allocation->width;
  view.window.clientHeight = allocation->height;
}

GtkWidget* framed(GtkWidget* child, GtkShadowType shadow) {
  GtkWidget* frame = gtk_frame_new(nullptr);
  gtk_frame_set_shadow_type(GTK_FRAME(frame), shadow);
  gtk_container_add(GTK_CONTAINER(frame), child);
  return frame;
}

GtkWidget* label(const char* text) {
  GtkWidget* widget = gtk_label_new(text);
  gtk_label_set_xalign(GTK_LABEL(widget), 0);
  gtk_label_set_yalign(GTK_LABEL(widget), 0);
  // Without wrapping, a label asks for the width of its whole text and could run over its
  // neighbours.
  gtk_label_set_line_wrap(GTK_LABEL(widget), TRUE);
  gtk_label_set_line_wrap_mode(GTK_LABEL(widget), PANGO_WRAP_WORD_CHAR);
  return widget;
}

GtkWidget* addressControl(GtkDialogView& view, std::size_t index) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  for (int k = 0; k < 4; ++k) {
    if (k > 0) {
      gtk_box_pack_start(GTK_BOX(box), gtk_label_new("."), FALSE, FALSE, 0);
    }
    GtkWidget* entry = gtk_entry_new();
    gtk_entry_set_has_frame(GTK_ENTRY(entry), FALSE);
    gtk_entry_set_max_length(GTK_ENTRY(entry), 3);
    gtk_entry_set_width_chars(GTK_ENTRY(entry), 3);
    gtk_entry_set_alignment(GTK_ENTRY(entry), 0.5);
    gtk_box_pack_start(GTK_BOX(box), entry, TRUE, TRUE, 0);
    view.refs.push_back(GtkControlRef{&view, index, k});
    // GTK keeps this pointer as handler data for as long as the entry lives, so refs must be a
    // container whose elements stay put when it grows.
    GtkControlRef* ref = &view.refs.back();
    g_signal_connect(entry, "insert-text", G_CALLBACK(onFieldInsertText), ref);
    g_signal_connect(entry, "changed", G_CALLBACK(onFieldChanged), ref);
    g_signal_connect(entry, "focus-out-event", G_CALLBACK(onFieldFocusOut), ref);
    g_signal_connect(entry, "activate", G_CALLBACK(onEntryActivate), ref);
    view.fields[index][static_cast<std::size_t>(k)] = entry;
  }
  GtkWidget* frame = framed(box, GTK_SHADOW_IN);
  gtk_style_context_add_class(gtk_widget_get_style_context(frame), "address");
  return frame;
}

// Creates control `index`; returns the widget to place, and sets its content widget.
GtkWidget* buildControl(GtkDialogView& view, std::size_t index) {
  const ControlState& state = view.window.controls[index];
  const std::string text = toUnicode(state.text);
  // Field -1 says that the control as a whole is meant; addressControl adds four more refs with
  // fields 0 to 3.
  view.refs.push_back(GtkControlRef{&view, index, -1});
  GtkControlRef* ref = &view.refs.back();
  GtkWidget*& content = view.content[index];
  switch (state.layout->kind) {
    case ControlKind::PushButton:
      content = gtk_button_new_with_label(text.c_str());
      g_signal_connect(content, "clicked", G_CALLBACK(onButtonClicked), ref);
      return content;
    case ControlKind::Edit:
      content = gtk_entry_new();
      gtk_entry_set_has_frame(GTK_ENTRY(content), state.layout->border);
      // Lowers the entry's own minimum width, which could exceed a narrow control, so that the
      // template's size decides.
      gtk_entry_set_width_chars(GTK_ENTRY(content), 1);
      g_signal_connect(content, "changed", G_CALLBACK(onEntryChanged), ref);
      g_signal_connect(content, "activate", G_CALLBACK(onEntryActivate), ref);
      return content;
    case ControlKind::Label:
      return content = label(text.c_str());
    case ControlKind::Field:
      content = label(text.c_str());
      // The frame is placed and sized, while content remains the label, because showControl sets
      // the text there.
      return framed(content, GTK_SHADOW_IN);
    case ControlKind::GroupBox:
      content = gtk_frame_new(text.c_str());
      gtk_frame_set_shadow_type(GTK_FRAME(content), GTK_SHADOW_ETCHED_IN);
      return content;
    case ControlKind::IconStatic:
    case ControlKind::PictureStatic:
      content = gtk_image_new();
      if (state.layout->kind == ControlKind::IconStatic) {
        gtk_widget_set_halign(content, GTK_ALIGN_START);
        gtk_widget_set_valign(content, GTK_ALIGN_START);
      }
      return content;
    case ControlKind::IpAddress:
      return content = addressControl(view, index);
  }
  // Reached for a kind without a case; an empty label keeps content non-null.
  return content = gtk_label_new("");
}

}  // namespace

GtkDialogView* buildDialogView(GtkFrontEnd& frontEnd, DialogWindow& window, GtkWindow* owner) {
  // The caller gets the view and must end it with destroyDialogView, which deletes it.
  auto* view = new GtkDialogView(frontEnd, window);
  const DialogTemplate& layout = window.layout;
  view->gtkWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* gtkWindow = GTK_WINDOW(view->gtkWindow);
  gtk_window_set_modal(gtkWindow, TRUE);
  gtk_window_set_resizable(gtkWindow, layout.style.resizable);
  gtk_window_set_decorated(gtkWindow, layout.style.caption);
  if (owner != nullptr) {
    gtk_window_set_transient_for(gtkWindow, owner);
    // An owned dialog stays out of the taskbar unless its style asks to appear there.
    gtk_window_set_skip_taskbar_hint(gtkWindow, !layout.style.appWindow);
  }
  if (layout.style.modalFrame) {
    gtk_window_set_type_hint(gtkWindow, GDK_WINDOW_TYPE_HINT_DIALOG);
  }
  gtk_window_set_position(gtkWindow, owner != nullptr ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);

  view->fixed = gtk_fixed_new();
  gtk_widget_set_size_request(view->fixed, window.clientWidth, window.clientHeight);
  gtk_container_add(GTK_CONTAINER(view->gtkWindow), view->fixed);
  // Sized before the first buildControl, which fills both by index and holds a reference into
  // content while it works.
  view->content.assign(window.controls.size(), nullptr);
  view->fields.assign(window.controls.size(), {});
  GList* focusChain = nullptr;
  for (std::size_t i = 0; i < window.controls.size(); ++i) {
    const ControlTemplate& c = *window.controls[i].layout;
    GtkWidget* placed = buildControl(*view, i);
    gtk_widget_set_size_request(placed, dialogUnitsToPixelsX(c.width), dialogUnitsToPixelsY(c.height));
    gtk_fixed_put(GTK_FIXED(view->fixed), placed, dialogUnitsToPixelsX(c.x), dialogUnitsToPixelsY(c.y));
    if (c.tabStop) {
      // Collected in template order, which Tab then follows; GTK would otherwise go by position on
      // screen.
      focusChain = g_list_append(focusChain, placed);
    } else {
      gtk_widget_set_can_focus(placed, FALSE);
    }
    // Fills in what buildControl leaves empty, such as the icon and the address fields.
    showControl(*view, i);
  }
  // GTK 3 marks the focus chain call as deprecated, and the macros silence that warning. GTK
  // copies the list, so it is freed afterwards.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_container_set_focus_chain(GTK_CONTAINER(view->fixed), focusChain);
  G_GNUC_END_IGNORE_DEPRECATIONS
  g_list_free(focusChain);

  g_signal_connect(view->gtkWindow, "key-press-event", G_CALLBACK(onKeyPress), view);
  g_signal_connect(view->gtkWindow, "delete-event", G_CALLBACK(onDelete), view);
  g_signal_connect(view->gtkWindow, "window-state-event", G_CALLBACK(onWindowState), view);
  g_signal_connect(view->fixed, "draw", G_CALLBACK(onDraw), view);
  g_signal_connect(view->fixed, "size-allocate", G_CALLBACK(onSizeAllocate), view);
  showWindow(*view);
  return view;
}

void destroyDialogView(GtkDialogView* view) {
  // Timers stop first, so that none can fire for a view that is already deleted.
  for (const auto& [id, source] : view->timerSources) {
    g_source_remove(source);
  }
  if (view->systemMenu != nullptr) {
    gtk_widget_destroy(view->systemMenu);
    g_object_unref(view->systemMenu);
  }
  // The widgets go before the view, since their handlers may still run during destruction and use
  // it.
  gtk_widget_destroy(view->gtkWindow);
  delete view;
}

void showControl(GtkDialogView& view, std::size_t index) {
  const ControlState& state = view.window.controls[index];
  GtkWidget* content = view.content[index];
  const std::string text = toUnicode(state.text);
  // gtk_entry_set_text emits "changed" before it returns, so the flag must cover the whole switch.
  // A case that returned instead of breaking would leave it set, and typing would then be ignored.
  view.updating = true;
  switch (state.layout->kind) {
    case ControlKind::PushButton:
      gtk_button_set_label(GTK_BUTTON(content), text.c_str());
      break;
    case ControlKind::Edit:
      // Replacing the text resets the caret, so an entry that already shows it is left alone.
      if (text != gtk_entry_get_text(GTK_ENTRY(content))) {
        gtk_entry_set_text(GTK_ENTRY(content), text.c_str());
      }
      break;
    case ControlKind::Label:
    case ControlKind::Field:
      gtk_label_set_text(GTK_LABEL(content), text.c_str());
      break;
    case ControlKind::GroupBox:
      gtk_frame_set_label(GTK_FRAME(content), text.c_str());
      break;
    case ControlKind::IconStatic:
      if (state.icon != nullptr) {
        gtk_image_set_from_pixbuf(GTK_IMAGE(content), view.frontEnd.pixbuf(state.icon));
      } else {
        gtk_image_clear(GTK_IMAGE(content));
      }
      break;
    case ControlKind::PictureStatic:
      break;
    case ControlKind::IpAddress:
      for (std::size_t k = 0; k < 4; ++k) {
        const int value = state.address[k];
        const std::string field = value < 0 ? std::string() : std::to_string(value);
        GtkEntry* entry = GTK_ENTRY(view.fields[index][k]);
        // An entry reading "05" holds the value 5 and is rewritten to "5"; one that reads "5" is
        // not touched.
        if (field != gtk_entry_get_text(entry)) {
          gtk_entry_set_text(entry, field.c_str());
        }
      }
      break;
  }
  view.updating = false;
}

// Brings the title, icon and default button up to date; it does not make the window visible.
void showWindow(GtkDialogView& view) {
  GtkWindow* gtkWindow = GTK_WINDOW(view.gtkWindow);
  gtk_window_set_title(gtkWindow, toUnicode(view.window.caption).c_str());
  // GTK gets one icon, the big one if set, else the small one; with neither, null removes it.
  HICON icon = view.window.bigIcon != nullptr ? view.window.bigIcon : view.window.smallIcon;
  gtk_window_set_icon(gtkWindow, icon != nullptr ? view.frontEnd.pixbuf(icon) : nullptr);
  GtkWidget* defaultButton = nullptr;
  if (ControlState* c = view.window.find(static_cast<int>(view.window.defaultId))) {
    if (c->layout->kind == ControlKind::PushButton) {
      // find returns a pointer into the controls vector, so subtracting the vector's start gives
      // the index that content shares.
      defaultButton = view.content[static_cast<std::size_t>(c - view.window.controls.data())];
      // GTK refuses a default widget that lacks this property, so it is set before the call below.
      gtk_widget_set_can_default(defaultButton, TRUE);
    }
  }
  // Null, when the default id names no push button, takes the role away from a former default
  // button.
  gtk_window_set_default(gtkWindow, defaultButton);
}

}  // namespace tuvi::framework::detail
