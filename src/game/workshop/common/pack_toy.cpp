/*
 * Carries the finished toy between its place on the table and the box. start_packing must run
 * first, since presses and releases are ignored until packing is set. on_release decides where the
 * toy flies, and on_arrive acts on that decision when the flight ends.
 */
#include "game/workshop/common/pack_toy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/frame/stage_control.h"
#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/pack_toy_table.h"
#include "game/workshop/common/workshop_common.h"

namespace wk::game {

// With y pointing down, (10, 0) turned by 90 becomes (0, -10), that is straight up.
Vec2 turned(Vec2 offset, float angle) {
  if (angle == 0) return offset;
  const float radians = angle * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {offset.x * c + offset.y * s, -offset.x * s + offset.y * c};
}

Rect joined(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float left = std::min(a->x, b.x);
  const float top = std::min(a->y, b.y);
  const float right = std::max(a->x + a->w, b.x + b.w);
  const float bottom = std::max(a->y + a->h, b.y + b.h);
  return {left, top, right - left, bottom - top};
}

void pack_toy::start_packing(Vec2 start, Vec2 target) {
  packing = true;
  pos = start;
  pack_start = start;
  pack_target = target;
  placed = false;
  mt_enable = false;
  depth = pack_toy_depth;
}

void pack_toy::on_press() {
  if (!packing || md == 1) return;
  if (auto* control = stage.get()) control->stop_timer(stage_hint_timer);
  hide_fairy_help(game());
  drag::on_press();
  depth = pack_toy_held_depth;
}

void pack_toy::on_release() {
  if (!packing || md != 1) return;
  drag::on_release();
  mt_enable = false;
  const Vec2 d = pos - pack_target;
  // With the target at (460, 300), a drop at (560, 300) is 100 away and goes in; one exactly 140
  // away flies back.
  heading_in_ = std::sqrt(d.x * d.x + d.y * d.y) < toy_land_distance;
  if (heading_in_) {
    fly_to(pack_target);
  } else {
    game().sounds.snd("snd_return");
    fly_to(pack_start);
  }
}

void pack_toy::on_arrive() {
  depth = pack_toy_depth;
  const bool in_box = heading_in_;
  if (in_box) placed = true;
  // With a stage, making a returned toy touchable again is left to that stage; without one the toy
  // does it itself.
  if (auto* control = stage.get()) {
    control->on_operation(in_box ? op_toy_in_box : op_toy_back_on_table);
  } else if (!in_box) {
    mt_enable = true;
  }
}

}  // namespace wk::game
