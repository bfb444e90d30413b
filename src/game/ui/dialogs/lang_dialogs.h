// The dialogs the language screen opens: "no_inet" and "start_lang" (whose retry and English
// buttons answer into the language screen), the network toast shown through an open dialog, and
// closing them all.
#pragma once

#include <string_view>

namespace wk::game {

class Game;

// Opens a dialog of `kind`; a "start_lang" dialog's buttons call retry_download and def_lang.
void open_language_dialog(Game& game, std::string_view kind);
// Shows "Check your network connection" through an open dialog whose toast is ready, at most
// once per 3 seconds for each dialog. Nothing happens without an open dialog.
void toast_through_dialog(Game& game);
void close_language_dialogs(Game& game);

}  // namespace wk::game
