// The dialog window: a framed window in the middle of the visible area over a dark layer that
// shields the screen, with a close button and the parts of its kind ("exit", "no_inet",
// "start_lang"). It shows only the dark layer in its first frame and builds its parts in the next.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/frame/btn_close.h"
#include "game/frame/modal_window.h"
#include "game/frame/screen_locker.h"
#include "game/ui/dialogs/dialogs_table.h"
#include "game/ui/dialogs/dlg_face.h"

namespace wk::game {

class Game;

class dlg : public modal_window {
 public:
  dlg() : modal_window(ModalKind::dialog) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_end_step() override;
  void on_back_key() override;
  void on_operation(int operation) override;
  void on_destroy() override;

  // Removes this dialog's shield and close button, then every dialog and dialog part on the
  // screen: two dialogs opened over each other disappear together.
  void close_dialog();
  // Makes the window and its companions opaque and builds the parts of `name`.
  void show_dialog();
  // Ends the program when this is the exit dialog; nothing otherwise.
  void quit_after_goodbye();
  // Buttons and close buttons go dead, the back key is ignored, a goodbye line plays and the
  // program ends after it (at once with sound off, or on a tap on the dark layer meanwhile).
  void yes_exit();
  // Runs a button's action.
  void run(DialogAction action);

  std::string name;  // the kind, set by the creator in the frame of creation
  Handle<screen_locker> scr;
  Handle<btn_close> ist;
  Handle<dlg_face> face;  // absorbs taps on the window itself
  int toast = 1;          // 1 while a toast may be shown; timer 2 sets it again

  // The language screen's answers to "start_lang"; set by whoever opens that kind. Unset, the
  // button closes the dialog instead, so it is never dead.
  std::function<void()> on_retry_download;
  std::function<void()> on_def_lang;

  // Custom operations other objects run (the shield and the close button use them).
  static constexpr int op_close_dialog = 0;
  static constexpr int op_show_dialog = 1;
  static constexpr int op_quit_after_goodbye = 2;

  static constexpr int k_timer_show = 1;
  static constexpr int k_timer_toast = 2;

 private:
  void build_parts();
  float window_top() const;
};

// Opens a dialog of `kind` at the centre of the visible area; the reference is valid until the
// end of the current event.
dlg& open_dlg(Game& game, std::string_view kind);

// Closes every open dialog (the "ok" action).
void close_every_dialog(Scene& scene);

// Makes game.open_dialog(kind) open dialog windows.
void install_dialogs(Game& game);

}  // namespace wk::game
