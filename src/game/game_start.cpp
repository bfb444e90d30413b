// How the game starts: the dialog windows and the screen table are wired in, then the first screen
// opens. It sits at the top with the screen table, since it names every screen.
#include <string>

#include "game/game.h"
#include "game/screens.h"
#include "game/start.h"
#include "game/ui/dialogs/dlg.h"
#include "platform/log.h"

namespace wk::game {

void Game::start() {
  install_dialogs(*this);
  register_screens(*this);
  Scene& scene = engine.scene();
  if (!options_.direct_start) {
    scene.request_screen(screen_start);
    scene.apply_screen_change();
    return;
  }
  // Straight onto a screen (tests, benchmarks): the same values and lasting objects, no splash.
  startupset(*this);
  create_lasting_objects(*this);
  std::string first = options_.start_screen;
  if (!scene.has_screen(first)) {
    log(LogLevel::warning, "no screen named '", first, "'; starting on ", screen_menu);
    first = std::string(screen_menu);
  }
  scene.request_screen(first);
  scene.apply_screen_change();
}

}  // namespace wk::game
