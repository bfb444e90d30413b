/*
 * Swaps the toy's fill picture for the given step and retints it on each call.
 */
#include "game/workshop/stuffed/g8_stuf_fill_toy.h"

#include <string>

#include "game/game.h"

namespace wk::game {

void g8_stuf_fill_toy::show_step(int step) {
  fill_step = step;
  picture = game().sprites.picture("spr_fill_" + std::to_string(step));
  tint = globals().toy_sel_col;
}

}  // namespace wk::game
