#include "game/parents/btn_other.h"

#include "game/game.h"
#include "game/parents/parents_pages.h"
#include "game/parents/parents_table.h"
#include "game/store/rate_request.h"
#include "game/store/store_table.h"

namespace wk::game {

void btnOther::on_create() {
  parental_btn::on_create();
  show_picture(other_games_picture.path, other_games_picture.cache_name);
  label_key = "other_games";
  // Without a page to open there is no button: a row that leads nowhere is not shown. It still
  // takes this visit's turn for the rating request below.
  if (other_games_address(game()).empty()) {
    visible = false;
    mt_enable = false;
  }
  // Leaving the area before the timer fires loses this run's request: the turn is taken now.
  if (take_rating_turn(globals())) set_timer(k_timer_rate, rate_delay_frames);
}

void btnOther::on_timer(int timer) {
  if (timer == k_timer_rate) request_rating(game());
}

void btnOther::on_click() {
  open_parents_page(game(), ParentsPage::other_games);
}

}  // namespace wk::game
