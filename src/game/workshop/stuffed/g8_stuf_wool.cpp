/*
 * Runs one tuft's trip from press to release to arrival. Pressing stops the stage's hint timer and
 * disables the other tufts; release picks the destination and records it in `returning`, which
 * `on_arrive` reads to either put the tuft back or use it up and advance the filling. Arrival
 * restarts the timer and enables the tufts again.
 */
#include "game/workshop/stuffed/g8_stuf_wool.h"

#include <cmath>

#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/stuffed/filling_table.h"
#include "game/workshop/stuffed/g8_stuf_4_control.h"

namespace wk::game {

void g8_stuf_wool::on_create() {
  home = pos;
  const int n = engine().random().range(0, static_cast<int>(wool_tuft_pictures.size()) - 1);
  picture = workshop_picture(game(), wool_tuft_pictures[n]);
  // Small fingers miss a fluffy edge: the box reaches well past the picture.
  if (picture) picture->touch_rect = wool_touch_box;
}

void g8_stuf_wool::on_press() {
  if (!mt_enable || md == 1) return;
  auto* control = scene().first<g8_stuf_4_control>();
  if (control) control->stop_timer(stage_hint_timer);
  hide_fairy_help(game());
  for (auto* other : scene().all<g8_stuf_wool>())
    if (other != this) other->mt_enable = false;
  drag::on_press();
  depth = wool_held_depth;
}

void g8_stuf_wool::on_release() {
  if (md != 1) return;
  drag::on_release();
  // The flying tuft cannot be caught again, and the others stay disabled until `on_arrive`.
  mt_enable = false;
  const Vec2 d = pos - target;
  // A drop at exactly `fill_drop_distance` counts as a miss.
  returning = std::sqrt(d.x * d.x + d.y * d.y) >= fill_drop_distance;
  if (returning) {
    game().sounds.snd("snd_return");
    fly_to(home);
  } else {
    fly_to(target);
  }
}

void g8_stuf_wool::on_arrive() {
  auto* control = scene().first<g8_stuf_4_control>();
  if (control) control->set_timer(stage_hint_timer, fill_after_action_frames);
  for (auto* tuft : scene().all<g8_stuf_wool>()) tuft->mt_enable = true;
  if (returning) {
    depth = wool_depth;
    return;
  }
  game().sounds.snd("snd_wool_fill");
  destroy();
  if (control) control->next_fill_step();
}

}  // namespace wk::game
