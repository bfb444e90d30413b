#include "game/ui/dialogs/lang_dialogs.h"

#include "game/game.h"
#include "game/language/interface_texts.h"
#include "game/language/lang_control.h"
#include "game/language/lang_screen_table.h"
#include "game/ui/dialogs/dlg.h"

namespace wk::game {

void open_language_dialog(Game& game, std::string_view kind) {
  game.open_dialog(kind);
  if (kind != "start_lang") return;
  const std::vector<dlg*> open = game.engine.scene().all<dlg>();
  if (open.empty()) return;
  Game* g = &game;  // the game outlives every dialog
  open.back()->on_retry_download = [g] { retry_download(*g); };
  open.back()->on_def_lang = [g] { def_lang(*g); };
}

void toast_through_dialog(Game& game) {
  for (dlg* d : game.engine.scene().all<dlg>()) {
    if (d->toast != 1) continue;
    // In the language the dialog speaks: the one its texts were last rendered in.
    game.engine.platform().device.toast(
        check_connection_toast[interface_text_column(interface_texts_language(game))]);
    d->toast = 0;
    d->set_timer(dlg::k_timer_toast, network_toast_frames);
    return;
  }
}

void close_language_dialogs(Game& game) {
  close_every_dialog(game.engine.scene());
}

}  // namespace wk::game
