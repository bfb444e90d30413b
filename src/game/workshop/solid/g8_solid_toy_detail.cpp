/*
 * Carries one detail from tray to toy. A press lifts it and switches the other details off, and
 * the release asks the stage, which either marks it placed or calls return_to_tray. on_step does
 * the rest: the fade in, the growth away from the tray and the flight home, whose end makes the
 * waiting details touchable again.
 */
#include "game/workshop/solid/g8_solid_toy_detail.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/solid/g8_solid_1_control.h"
#include "game/workshop/solid/solid_details_table.h"

namespace wk::game {

void g8_solid_toy_detail::set_picture(std::string_view path) {
  picture = workshop_picture(game(), path);
}

// The object must already stand at its tray place, since pos is kept as the point to return to. It
// starts invisible and fades in.
void g8_solid_toy_detail::offer(int toy_number, int detail_index, float tray_scale) {
  const SolidDetailSpec& info = solid_toy_details[toy_number].details[detail_index];
  toy = toy_number;
  index = detail_index;
  name = std::string(info.name);
  set_picture(info.picture);
  tray = pos;
  target = info.target;
  target_depth = info.depth;
  start_scale = image_scale = tray_scale;
  scale = {image_scale, image_scale};
  opacity = 0;
  fading_in = true;
  mt_enable = true;
}

// Sets up a piece that is part of the toy from the start: tray and target are both its present
// place, and it can't be picked up.
void g8_solid_toy_detail::stand_placed(std::string_view piece_name, std::string_view path) {
  name = std::string(piece_name);
  set_picture(path);
  tray = target = pos;
  target_depth = depth;
  start_scale = image_scale = detail_placed_scale;
  scale = {image_scale, image_scale};
  placed = true;
  mt_enable = false;
}

// Only the sideways distance counts, so moving straight up or down never leaves the tray.
bool g8_solid_toy_detail::in_tray_mask() const {
  return returning || std::abs(pos.x - tray.x) <= detail_near_tray;
}

std::optional<Rect> g8_solid_toy_detail::touch_box() const {
  if (placed || !in_tray_mask()) return drag::touch_box();
  // In the tray every detail is touched by the same square, whatever its picture.
  const float side = detail_mask_side * detail_placed_scale;
  return Rect{pos.x - side / 2, pos.y - side / 2, side, side};
}

void g8_solid_toy_detail::on_press() {
  if (placed || returning || md == 1) return;
  drag::on_press();
  if (auto* stage = control.get()) {
    // Allows one detail in hand at a time. They are switched on again by group_check after a snap,
    // or on arrival in the tray.
    for (auto* other : stage->live_details())
      if (other != this) other->mt_enable = false;
  }
  hide_fairy_help(game());
  if (auto* stage = control.get()) stage->stop_timer(stage_hint_timer);
  depth = detail_held_depth;
}

void g8_solid_toy_detail::on_release() {
  if (md != 1) return;
  drag::on_release();
  if (auto* stage = control.get()) {
    stage->detail_released(*this);
  } else {
    return_to_tray();
  }
}

void g8_solid_toy_detail::return_to_tray() {
  // Can't be caught in flight; arrival switches it on again.
  mt_enable = false;
  returning = true;
  // Fixed once at the start, so a detail dropped farther away flies faster.
  return_speed = return_base_speed + distance(pos, tray) / return_speed_divisor;
  game().sounds.snd("snd_return");
}

void g8_solid_toy_detail::on_step() {
  drag::on_step();
  if (fading_in) {
    opacity = std::min(1.0f, opacity + detail_fade_in_step);
    if (opacity >= 1) fading_in = false;
  }
  if (placed) return;
  const bool far = std::abs(pos.x - tray.x) > detail_near_tray;
  if (far) image_scale = std::min(detail_placed_scale, image_scale + detail_grow_step);
  if (returning) {
    // Far out the growth above still applies, so there it shrinks by the difference only.
    image_scale -= detail_return_shrink_step;
    // Never below the tray size, however long the flight.
    image_scale = std::max(start_scale, image_scale);
    const float left = distance(pos, tray);
    // The last hop lands exactly on the tray instead of overshooting: at speed 10 from 25 away, 15
    // and 5 remain, then it is home.
    if (left <= return_speed) {
      pos = tray;
      returning = false;
      depth = detail_tray_depth;
      if (auto* stage = control.get()) {
        for (auto* d : stage->live_details())
          if (!d->placed) d->mt_enable = true;
      }
    } else {
      // The distance left exceeds the speed here, so the factor is below 1: 40 left at speed 10
      // covers a quarter of the way.
      pos = pos + (tray - pos) * (return_speed / left);
    }
  }
  scale = {image_scale, image_scale};
}

}  // namespace wk::game
