#include "game/game_object.h"

#include <algorithm>

#include "game/base/globals.h"
#include "game/game.h"
#include "runtime/engine.h"

namespace wk::game {

Game& GameObject::game() const {
  return static_cast<Game&>(*engine().client());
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
