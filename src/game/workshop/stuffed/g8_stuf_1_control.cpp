/*
 * Lets the player dress the toy in one of several fabrics and keeps the colour in the global
 * toy_sel_col. build_stage plays the instruction, whose end runs op_offer_fabrics and brings the
 * rolls. Each roll reports back through roll_pressed and choose_fabric; the first choice sets
 * level_end, which fades in the next button and turns the hints towards it. The button's two
 * operations then stop the rolls and finish the stage.
 */
#include "game/workshop/stuffed/g8_stuf_1_control.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/frame/fsnd.h"
#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/colour_helpers.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/common/workshop_table.h"
#include "game/workshop/stuffed/fabric_table.h"

namespace wk::game {

void g8_stuf_1_control::build_stage() {
  Globals& g = globals();
  Scene& s = scene();
  level_end = false;
  // choose_fabric ignores a colour equal to this one, so a colour left from an earlier visit must
  // not remain here.
  g.toy_sel_col = k_white;
  const int toy = checked_stuffed_toy(g.toy_type);
  natural_col = g8_get_str_col(stuffed_toys[toy].natural_fabric).color();
  game().sprites.loadSprite(cloth_roll_picture, cloth_roll_cache_name);
  auto& button = s.create<g8_stuf_btn_next_lvl>(fabric_next_button_position, next_button_depth);
  button.stage = handle_of<stage_control>(*this);
  button_ = s.handle_of(button);
  snd_lfplay(game(), fabric_line_task, handle_of<GameObject>(*this), op_offer_fabrics);

  Vec2 at = fabric_toy_position;
  if (toy == stuf_parrot) at = fabric_parrot_position;
  if (toy == stuf_penguin) at = fabric_penguin_position;
  auto& figure = s.create<g8_stuf_toy>(at, fabric_toy_depth);
  figure.show_body(toy);
  const float sc = toy == stuf_hare ? fabric_hare_scale : fabric_toy_scale;
  figure.scale = {sc, sc};
  g8_2_5_toy_setup(figure);
  figure_ = s.handle_of(figure);
  s.create<fairy_helper>(fabric_fairy_position, fabric_fairy_depth);
  set_timer(stage_hint_timer, fabric_first_hint_frames);
}

void g8_stuf_1_control::offer_fabrics() {
  // A second call would add another set of rolls on top of the first.
  if (offered_) return;
  offered_ = true;
  const int toy = checked_stuffed_toy(globals().toy_type);
  const std::string_view natural = stuffed_toys[toy].natural_fabric;
  std::vector<std::string_view> others;
  for (std::string_view name : fabric_names)
    if (name != natural) others.push_back(name);
  Random& random = engine().random();
  // Seven names are left once the natural one is out; dropping two leaves five, and adding the
  // natural one back gives the six rolls. Dropping before adding keeps the natural fabric from
  // being the one removed.
  for (int d = 0; d < fabrics_dropped; ++d)
    others.erase(others.begin() + random.range(0, static_cast<int>(others.size()) - 1));
  others.push_back(natural);
  random.shuffle(std::span<std::string_view>(others));
  for (int i = 0; i < rolls_offered && i < static_cast<int>(others.size()); ++i) {
    // Slot 4, for example, is column 1 of row 1: (100 + 190, 240 + 190) = (290, 430).
    const Vec2 at{roll_x + roll_step * static_cast<float>(i % rolls_per_row),
                  roll_y + roll_step * static_cast<float>(i / rolls_per_row)};
    auto& roll = scene().create<g8_stuf_cloth_scroll>(at, roll_depth);
    roll.control = handle_of(*this);
    rolls_.push_back(handle_of(roll));
    roll.show(i, others[i]);
  }
}

void g8_stuf_1_control::roll_pressed() {
  // After a choice the timer serves the next button's hint, so further presses on rolls neither
  // hide the fairy nor restart the wait.
  if (level_end) return;
  hide_fairy_help(game());
  set_timer(stage_hint_timer, fabric_hint_frames);
}

void g8_stuf_1_control::choose_fabric(const g8_stuf_cloth_scroll& roll) {
  Globals& g = globals();
  const Color chosen = roll.colour.color();
  // Choosing the fabric the toy already wears plays no line and changes nothing.
  if (g.toy_sel_col == chosen) return;
  snd_lfplay(game(), chosen == natural_col ? fabric_line_right : fabric_line_wrong);
  // This does not lock the choice: another roll can still replace the colour until the next button
  // is pressed.
  level_end = true;
  game().sounds.snd("snd_fabric_choose");
  if (g8_stuf_toy* f = figure()) f->col = chosen;
  g.toy_sel_col = chosen;
  if (auto* b = button_.get()) b->fade_in();
}

void g8_stuf_1_control::on_timer(int timer) {
  if (timer != stage_hint_timer) return;
  // Set again before any of the returns below, so hints keep coming even when this round shows
  // none.
  set_timer(stage_hint_timer, fabric_hint_frames);
  if (level_end) {
    if (auto* b = button_.get())
      call_fairy_help(game(), "", b->pos.x, b->pos.y + fabric_fairy_below_button);
    return;
  }
  const auto offered = rolls();
  if (offered.empty()) return;
  // Picks a slot rather than a place in the list of live rolls; if that slot's roll is gone, this
  // round passes without a hint.
  const int r = engine().random().range(0, rolls_offered - 1);
  for (auto* roll : offered) {
    if (roll->slot != r) continue;
    call_fairy_help(game(), fabric_line_repeat, roll->pos.x, roll->pos.y);
    return;
  }
}

void g8_stuf_1_control::on_operation(int operation) {
  if (operation == op_offer_fabrics) {
    offer_fabrics();
  } else if (operation == g8_stuf_btn_next_lvl::op_next_pressed) {
    for (auto* roll : rolls()) roll->mt_enable = false;
    hide_fairy_help(game());
    stop_timer(stage_hint_timer);
  } else if (operation == g8_stuf_btn_next_lvl::op_next_clicked) {
    for (auto* roll : rolls()) roll->mt_enable = false;
    finish_stage();
  }
}

}  // namespace wk::game
