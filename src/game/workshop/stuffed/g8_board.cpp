/*
 * Gives the cutting board its picture on creation, loaded under its own cache name.
 */
#include "game/workshop/stuffed/g8_board.h"

#include "game/game.h"
#include "game/workshop/stuffed/pattern_table.h"

namespace wk::game {

void g8_board::on_create() {
  picture = game().sprites.loadSprite(pattern_board_picture, pattern_board_cache).picture;
}

}  // namespace wk::game
