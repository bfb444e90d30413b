/*
 * Draws a toy number from a list of those still unused, puts the master, the table and the
 * finished toy's picture on the stage, and starts one timer. Once the timer finds no opening
 * curtain the master speaks, and the end of that speech finishes the stage. The number stays in
 * the globals, where the assembling and painting stages read it.
 */
#include "game/workshop/solid/g8_solid_0_control.h"

#include "game/frame/end_anim.h"
#include "game/game.h"
#include "game/menu/characters_table.h"
#include "game/workshop/common/g8_table.h"
#include "game/workshop/solid/g8_solid_toy.h"
#include "game/workshop/solid/solid_toy_table.h"

namespace wk::game {

void g8_solid_0_control::choose_toy() {
  Globals& g = globals();
  g.solid_toy_arr.assign(solid_toy_names.begin(), solid_toy_names.end());
  if (g.solid_toy_sel.empty()) {
    for (int toy = 0; toy < solid_toy_count; ++toy) g.solid_toy_sel.push_back(toy);
  }
  // The list was refilled above if empty, so there is at least one entry. With toys 1 and 3 left,
  // at = 1 picks toy 3 and leaves toy 1.
  const int at = engine().random().range(0, static_cast<int>(g.solid_toy_sel.size()) - 1);
  g.solid_toy_type = g.solid_toy_sel[at];
  g.solid_toy_sel.erase(g.solid_toy_sel.begin() + at);
}

void g8_solid_0_control::build_stage() {
  // Must come first: the table lookups below use the toy number it stores.
  choose_toy();
  Scene& s = scene();
  auto& master = s.create<blacksmith>(choice_master_position, choice_master_depth);
  master.stage = handle_of<stage_control>(*this);
  master_ = s.handle_of(master);
  s.create<g8_table>(choice_table_position, table_depth).set_picture(choice_table_picture);
  const SolidToyLook& look = solid_toys[globals().solid_toy_type];
  auto& toy = s.create<g8_solid_toy>(look.choice_position, choice_toy_depth);
  toy.show_ready(globals().solid_toy_type);
  toy.scale = {look.choice_scale, look.choice_scale};
  set_timer(k_timer_present, choice_wait_frames);
}

void g8_solid_0_control::on_timer(int timer) {
  if (timer != k_timer_present) return;
  // The master waits for the opening curtain to be gone.
  if (scene().first<end_anim>() != nullptr) {
    set_timer(k_timer_present, choice_wait_frames);
    return;
  }
  // Without a master no end of speech would arrive, so the stage finishes at once.
  if (blacksmith* master = master_.get()) {
    master->say(solid_toys[globals().solid_toy_type].presentation_line);
  } else {
    finish_stage();
  }
}

void g8_solid_0_control::on_master_track_end(std::string_view track) {
  if (track == master_finish_speak) finish_stage();
}

}  // namespace wk::game
