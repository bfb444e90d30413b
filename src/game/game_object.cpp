#include "game/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "game/base/globals.h"
#include "game/game.h"
#include "runtime/engine.h"

namespace wk::game {

Game& GameObject::game() const {
  // The game outlives its objects (it removes them all when it ends), so once found it stays.
  if (!game_) game_ = Game::of(engine());
  if (!game_)
    throw std::logic_error("a game object asked for the game on an engine that runs none");
  return *game_;
}

Globals& GameObject::globals() const {
  return game().globals;
}

void GameObject::fix_pos() {
  pos = fixed_position(globals(), start_pos);
}

bool GameObject::key_pressed(Key key) const {
  const auto& keys = engine().input().keys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace wk::game
