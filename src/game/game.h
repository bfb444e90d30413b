// The game on top of the engine: its shared state, its screens, and how it starts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/base/globals.h"
#include "game/base/sound_service.h"
#include "game/base/sprite_store.h"
#include "runtime/engine.h"

namespace wk::game {

struct GameOptions {
  // The screen to open after start-up; empty for the normal first screen.
  std::string start_screen;
  // Skip the start screen and open start_screen at once (tests and benchmarks).
  bool direct_start = false;
  // The desktop game seeds its random generator from the clock; the bot and tests keep theirs.
  bool seed_from_clock = false;
  // The developer's page of other games; unset: the address the game was built with.
  std::optional<std::string> other_games_url = std::nullopt;
};

class Game final : public EngineClient {
 public:
  Game(Engine& engine, GameOptions options);
  ~Game() override;

  // Registers every screen, creates the objects that last the whole run and opens the first
  // screen at the end of the first frame.
  void start();

  // Changes screen at the end of this frame. `release_pictures` frees everything loaded for the
  // screen being left; a preserved screen (the pause) keeps its objects and pictures.
  void change_screen(std::string_view name, bool release_pictures, bool preserve_current = false);

  const GameOptions& options() const { return options_; }

  // The game the engine runs, or null while it runs none (a bare engine in a test).
  static Game* of(const Engine& engine);

  // Opens a dialog window of the named kind ("exit", "no_inet", "start_lang") over the current
  // screen.
  void open_dialog(std::string_view kind);
  // The language screen's dialogs: a "start_lang" dialog whose buttons answer into the language
  // screen, the network toast shown through an open dialog, closing every dialog.
  void open_language_dialog(std::string_view kind);
  void toast_through_dialog();
  void close_dialogs();

  // The dialog windows install themselves here at start, so that any screen opens them by kind
  // without knowing their code; without them (a test) the calls are logged and do nothing.
  struct DialogHooks {
    std::function<void(Game&, std::string_view)> open;
    std::function<void(Game&, std::string_view)> open_language;
    std::function<void(Game&)> toast_through_open;
    std::function<void(Game&)> close_all;
  };
  DialogHooks dialogs;

  Engine& engine;
  Globals globals;
  SpriteStore sprites;
  SoundService sounds;

 private:
  GameOptions options_;
};

}  // namespace wk::game
