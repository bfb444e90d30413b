/*
 * Loads the bag-front picture when the object is created and adds no other behaviour.
 */
#include "game/workshop/stuffed/g8_stuf_wool_beg.h"

#include "game/game.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/stuffed/filling_table.h"

namespace wk::game {

void g8_stuf_wool_beg::on_create() {
  picture = workshop_picture(game(), wool_bag_front_picture);
}

}  // namespace wk::game
