/*
 * Shows one picture, which on_create sets to the default and set_picture can swap for another.
 */
#include "game/workshop/common/g8_table.h"

#include "game/workshop/common/workshop_common.h"
#include "game/workshop/common/workshop_table.h"

namespace wk::game {

void g8_table::on_create() {
  set_picture(table_default_picture);
}

void g8_table::set_picture(std::string_view path) {
  picture = workshop_picture(game(), path);
}

}  // namespace wk::game
