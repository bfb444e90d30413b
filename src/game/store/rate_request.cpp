/*
 * Hands out the run's single rating turn by clearing a flag, and separately sends the store its
 * request.
 */
#include "game/store/rate_request.h"

#include "game/game.h"
#include "game/store/store_table.h"

namespace wk::game {

bool take_rating_turn(Globals& g) {
  if (g.rate != 1) return false;
  g.rate = 0;
  return true;
}

void request_rating(Game& game) {
  game.engine.platform().extensions.request(rate_request_method, nlohmann::json::object());
}

}  // namespace wk::game
