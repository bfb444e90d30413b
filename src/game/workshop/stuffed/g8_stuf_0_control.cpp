/*
 * Draws a toy at random from those left in the shared toy_sel list, shows it on the table and has
 * the master name it. build_stage stores the draw in the globals and starts a timer, which leads
 * to present_toy. The end of the master's master_finish_speak track then finishes the stage.
 */
#include "game/workshop/stuffed/g8_stuf_0_control.h"

#include "game/frame/end_anim.h"
#include "game/game.h"
#include "game/menu/characters_table.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/g8_table.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"

namespace wk::game {

void g8_stuf_0_control::choose_toy() {
  Globals& g = globals();
  g.toy_arr.assign(stuffed_toy_names.begin(), stuffed_toy_names.end());
  if (g.toy_sel.empty()) {
    for (int toy = 0; toy < stuffed_toy_count; ++toy) g.toy_sel.push_back(toy);
  }
  Random& random = engine().random();
  // Both ends of the range can come up, hence the size minus one. `at` is a place in the list, not
  // a toy number: with {0, 2, 5} left, place 1 gives toy 2.
  const int at = random.range(0, static_cast<int>(g.toy_sel.size()) - 1);
  g.toy_type = g.toy_sel[at];
  g.toy_sel.erase(g.toy_sel.begin() + at);
  g.toy_acces_n = random.range(0, stuf_choice_accessory_draws - 1);
  g.toy_sel_col = k_white;
}

void g8_stuf_0_control::build_stage() {
  choose_toy();
  Scene& s = scene();
  const int toy = globals().toy_type;
  auto& master = s.create<blacksmith>(stuf_choice_master_position, stuf_choice_master_depth);
  master.stage = handle_of<stage_control>(*this);
  master_ = s.handle_of(master);
  s.create<g8_table>(stuf_choice_table_position, table_depth);
  Vec2 at = stuf_choice_toy_position;
  if (toy == stuf_hare) at.y = stuf_choice_hare_y;
  auto& figure = s.create<g8_stuf_toy>(at, stuf_choice_toy_depth);
  figure.show_ready(toy);
  figure.scale = {stuf_choice_toy_scale, stuf_choice_toy_scale};
  auto& fairy = s.create<fairy_helper>(stuf_choice_fairy_position, stuf_choice_fairy_depth);
  fairy.scale.x = -fairy.scale.x;  // she looks into the room from the left
  set_timer(k_timer_present, stuf_choice_first_wait_frames);
}

void g8_stuf_0_control::present_toy() {
  if (blacksmith* master = master_.get()) {
    master->say(stuffed_toys[globals().toy_type].presentation_line);
  } else {
    // With no master no track would end, so the stage finishes here instead of waiting for one.
    finish_stage();
  }
}

void g8_stuf_0_control::on_timer(int timer) {
  if (timer != k_timer_present) return;
  // The master waits for the opening curtain to be gone.
  if (scene().first<end_anim>() != nullptr) {
    // Tries again after a wait, so the presentation is only put off while an end_anim is in the
    // scene.
    set_timer(k_timer_present, stuf_choice_wait_frames);
    return;
  }
  present_toy();
}

void g8_stuf_0_control::on_master_track_end(std::string_view track) {
  if (track == master_finish_speak) finish_stage();
}

}  // namespace wk::game
