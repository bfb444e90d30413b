/*
 * Joins the game's shared state to the engine. The constructor registers the game as the engine's
 * client, which is where Game::of finds it again; dialog calls pass to whichever hooks are
 * installed, and screen changes are recorded in the globals before the scene is asked for them.
 */
#include "game/game.h"

#include "platform/log.h"

namespace wk::game {

Game::Game(Engine& e, GameOptions options)
    : engine(e), sprites(e), sounds(e.platform().audio, globals), options_(std::move(options)) {
  engine.set_client(this);
}

Game* Game::of(const Engine& engine) {
  return dynamic_cast<Game*>(engine.client());
}

Game::~Game() {
  // Must come first: the objects may still use globals, sprites and sounds, which are destroyed
  // only after this body ends.
  engine.scene().destroy_all();
  if (engine.client() == this) engine.set_client(nullptr);
}

void Game::open_dialog(std::string_view kind) {
  if (dialogs.open) {
    dialogs.open(*this, kind);
  } else {
    log(LogLevel::info, "dialog '", kind, "' asked for, but this build has no dialog windows");
  }
}

void Game::open_language_dialog(std::string_view kind) {
  if (dialogs.open_language) {
    dialogs.open_language(*this, kind);
  } else {
    log(LogLevel::info, "dialog '", kind, "' asked for, but this build has no dialog windows");
  }
}

void Game::toast_through_dialog() {
  if (dialogs.toast_through_open) dialogs.toast_through_open(*this);
}

void Game::close_dialogs() {
  if (dialogs.close_all) dialogs.close_all(*this);
}

void Game::change_screen(std::string_view name, bool release_pictures, bool preserve_current) {
  globals.room_pre = engine.scene().current_screen();
  globals.next_room = std::string(name);
  ScreenChange how;
  how.preserve_current = preserve_current;
  // Preserving wins over releasing, because the kept screen still needs its pictures.
  if (release_pictures && !preserve_current) {
    how.between = [this] { sprites.FreeRes(); };
    how.decode_in_background = true;  // the old screen's last frame stays up meanwhile
  }
  engine.scene().request_screen(name, std::move(how));
}

}  // namespace wk::game
