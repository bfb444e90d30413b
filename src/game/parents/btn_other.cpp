#include "game/parents/btn_other.h"

#include "game/game.h"
#include "game/parents/parents_pages.h"
#include "game/parents/parents_table.h"

namespace wk::game {

void btnOther::on_create() {
  parental_btn::on_create();
  show_picture(other_games_picture.path, other_games_picture.cache_name);
  label_key = "other_games";
  label_gap = other_games_label_gap;
}

void btnOther::on_click() {
  open_parents_page(game(), ParentsPage::other_games);
}

}  // namespace wk::game
