/*
 * Moves the front half of a gift box and passes track changes to its back half. show sets up both
 * halves in the tray; on_press and on_release carry the box, and on_arrive either settles it on
 * the table or reports its return, leaving the controller to make it touchable again. From stage 2
 * on, a press counts as a tap. Without a controller, presses, releases and arrivals do nothing.
 */
#include "game/workshop/packaging/g8_pack_package.h"

#include <cmath>

#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/packaging/g8_pack_control.h"
#include "game/workshop/packaging/pack_table.h"

namespace wk::game {

void g8_pack_package::show(int box_design) {
  design = box_design;
  const GiftBoxSpec& info = gift_boxes[design];
  name = std::string(info.name);
  spot = {pack_table_spot_x, info.table_y};
  // The current place and depth become the ones a failed drop returns to, so the box must be at
  // its tray position before show runs.
  tray = pos;
  tray_depth = depth;
  scale = {box_tray_scale, box_tray_scale};
  mt_enable = false;
  Sprite sprite = game().sprites.loadSprite(info.front, "spr_box_" + name + "_front");
  skeleton = std::make_unique<SkeletonInstance>(sprite.skeleton);
  play(box_idle_tray, true);
  auto& b = scene().create<g8_pack_package_back>(pos, box_back_depth);
  b.front = handle_of(*this);
  b.scale = scale;
  b.show(info.back, "spr_box_" + name + "_back");
  back = handle_of(b);
}

void g8_pack_package::play(std::string_view track, bool loop) {
  if (skeleton) skeleton->set_track(track, loop);
}

const std::string& g8_pack_package::track() const {
  static const std::string none;
  return skeleton ? skeleton->track() : none;
}

std::optional<Rect> g8_pack_package::touch_box() const {
  // The box's own size, whatever pose its lid is in.
  const float w = box_size.w * std::abs(scale.x);
  const float h = box_size.h * std::abs(scale.y);
  // At the tray scale of 0.5 the area is 100 by 90; at 1.2 on the table it is 240 by 216.
  return Rect{pos.x - w / 2, pos.y - h / 2, w, h};
}

void g8_pack_package::on_press() {
  g8_pack_control* control = controller.get();
  if (!control) return;
  if (control->stage >= 2) {
    control->box_tapped(*this);
    return;
  }
  if (md == 1 || placed) return;
  hide_fairy_help(game());
  control->stop_timer(stage_hint_timer);
  for (auto* other : control->boxes())
    if (other != this) other->mt_enable = false;
  drag::on_press();
  depth = box_held_depth;
}

void g8_pack_package::on_release() {
  const g8_pack_control* control = controller.get();
  if (md != 1 || !control || control->stage >= 2) return;
  drag::on_release();
  depth = tray_depth;
  mt_enable = false;
  const Vec2 d = pos - spot;
  // For the blue box, whose spot is (464, 310), a drop at (364, 310) is 100 away and lands.
  heading_to_table_ = std::sqrt(d.x * d.x + d.y * d.y) < box_land_distance;
  if (heading_to_table_) {
    fly_to(spot);
  } else {
    game().sounds.snd("snd_return");
    fly_to(tray);
  }
}

void g8_pack_package::on_arrive() {
  g8_pack_control* control = controller.get();
  if (!control) return;
  if (heading_to_table_) {
    placed = true;
    play(box_idle_table, true);
    // The back was hidden by its own show; it appears here, before the toy is put between the
    // halves.
    if (auto* b = back.get()) {
      b->play(box_idle_table, true);
      b->visible = true;
    }
    game().sounds.snd("snd_box_place");
    const float s = gift_boxes[design].placed_scale;
    scale = {s, s};
    control->box_landed(*this);
  } else {
    control->box_returned();
  }
}

void g8_pack_package::on_step() {
  drag::on_step();
  if (!fading) return;
  // From full opacity the box is gone after 17 steps.
  opacity = std::max(0.0f, opacity - box_fade_step);
  if (opacity <= 0) destroy();
}

void g8_pack_package::on_animation_end(std::string_view ended) {
  g8_pack_control* control = controller.get();
  if (ended == box_open) {
    play(box_idle_open, true);
    // The next hint comes after 600 frames here, against the 840 that the controller's
    // restart_hint sets.
    if (control) control->set_timer(stage_hint_timer, pack_hint_after_open_frames);
  } else if (ended == box_close) {
    play(box_idle_tray, true);
    if (control) control->box_finished();
  }
}

void g8_pack_package::on_destroy() {
  if (auto* b = back.get()) b->destroy();
}

}  // namespace wk::game
