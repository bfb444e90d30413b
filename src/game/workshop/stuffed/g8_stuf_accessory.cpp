/*
 * Takes an accessory from the tray to the toy or back again. Pressing one disables the others,
 * releasing it picks a destination and starts a flight, and arriving settles it and enables the
 * unplaced ones again. The returning flag carries the decision from release to arrival. A
 * successful landing also asks the stage for the next group, so the order of the updates in
 * on_arrive matters.
 */
#include "game/workshop/stuffed/g8_stuf_accessory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/solid/workshop_common.h"
#include "game/workshop/stuffed/filling_table.h"
#include "game/workshop/stuffed/g8_stuf_4_control.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"

namespace wk::game {

namespace {
PictureRef accessory_picture(Game& game, int index) {
  return game.sprites.picture("spr_acces_" + std::to_string(index));
}
}  // namespace

void g8_stuf_accessory::offer(int toy_number, int index, Vec2 toy_centre) {
  toy = toy_number;
  spr_numb = index;
  const StuffedToySpec& info = stuffed_toys[toy];
  // An extra with a tray picture shows that picture until it is worn.
  const int shown =
      info.tray_picture >= 0 && index == info.tray_stands_for ? info.tray_picture : index;
  picture = accessory_picture(game(), shown);
  tray_scale = accessory_tray_scale(info.accessories[static_cast<size_t>(shown)].size);
  scale = {tray_scale, tray_scale};
  // The position it was created at becomes its home in the tray, so pos must be right before offer
  // is called.
  tray = pos;
  spot = toy_centre + accessory_spot(info, index);
  target = toy_centre;
  opacity = 0;
  fading_in = true;
  mt_enable = false;
  depth = accessory_depth;
  box_for_tray();
}

// Dividing by the scale cancels it out: at a tray_scale of 0.5 a width of 170 is asked for as 340,
// which is 170 again as drawn.
void g8_stuf_accessory::box_for_tray() {
  // At least 170 x 120 units as drawn, at its tray size.
  if (picture)
    set_bbox(*picture, accessory_box_w / tray_scale, accessory_box_h / tray_scale, false);
}

void g8_stuf_accessory::on_step() {
  drag::on_step();
  // flight_length_ is a divisor below, so a drop exactly on the spot skips the scaling, and
  // on_arrive sets the final size.
  if (flying() && !returning && flight_length_ > 0) {
    // On its way to the toy it shrinks from its tray size to its own.
    const float left = std::min(1.0f, distance(pos, spot) / flight_length_);
    // left runs from 1 at the drop to 0 at the spot. With a tray_scale of 1.5, halfway gives 1 +
    // 0.5 * 0.5 = 1.25.
    const float s = 1 + (tray_scale - 1) * left;
    scale = {s, s};
  }
  if (fading_out) {
    opacity = std::max(0.0f, opacity - accessory_fade_step);
    if (opacity <= 0) destroy();
  } else if (fading_in) {
    opacity = std::min(1.0f, opacity + accessory_fade_step);
    if (opacity >= 1) {
      fading_in = false;
      bool someone_held = false;
      for (const auto* a : scene().all<g8_stuf_accessory>()) someone_held |= a->md == 1;
      // If another accessory is held when the fade ends, this one stays disabled, and the held
      // one's on_arrive enables it.
      if (!placed && !someone_held) mt_enable = true;
    }
  }
}

void g8_stuf_accessory::on_press() {
  if (!mt_enable || md == 1 || placed) return;
  // In the hand it uses the picture's own box; on_release brings back the enlarged tray box.
  if (picture) set_bbox(*picture);
  auto* control = scene().first<g8_stuf_4_control>();
  if (control) control->stop_timer(stage_hint_timer);
  hide_fairy_help(game());
  for (auto* other : scene().all<g8_stuf_accessory>())
    if (other != this) other->mt_enable = false;
  drag::on_press();
  depth = accessory_held_depth;
}

void g8_stuf_accessory::on_release() {
  if (md != 1) return;
  drag::on_release();
  box_for_tray();
  mt_enable = false;
  const Vec2 d = pos - target;
  // Nearness is measured to the toy's centre, not to the accessory's own spot, so a drop anywhere
  // close to the toy counts.
  returning = std::sqrt(d.x * d.x + d.y * d.y) >= fill_drop_distance;
  if (returning) {
    game().sounds.snd("snd_return");
    fly_to(tray);
    return;
  }
  // One of a pair that looks the same goes to the free spot of the two nearer the finger.
  const StuffedToySpec& info = stuffed_toys[toy];
  // Starts from its own spot and changes only for a strictly nearer free one, so a tie keeps the
  // original index.
  int nearest = spr_numb;
  for (int j = 0; j < info.picture_count; ++j) {
    if (j == spr_numb || !extras_alike(info, spr_numb, j)) continue;
    bool taken = false;
    for (const auto* a : scene().all<g8_stuf_accessory>()) taken |= a->placed && a->spr_numb == j;
    if (!taken && distance(pos, target + accessory_spot(info, j)) <
                      distance(pos, target + accessory_spot(info, nearest)))
      nearest = j;
  }
  flight_length_ = distance(pos, target + accessory_spot(info, nearest));
  if (nearest != spr_numb) {
    // The trade must come before take_index, which overwrites the spr_numb passed here as the old
    // index.
    if (auto* control = scene().first<g8_stuf_4_control>())
      control->trade_accessories(spr_numb, nearest);
    take_index(nearest);
  }
  fly_to(spot);
}

void g8_stuf_accessory::take_index(int index) {
  spr_numb = index;
  const StuffedToySpec& info = stuffed_toys[toy];
  spot = target + accessory_spot(info, index);
}

void g8_stuf_accessory::on_arrive() {
  auto* control = scene().first<g8_stuf_4_control>();
  if (control) control->set_timer(stage_hint_timer, fill_after_action_frames);
  depth = accessory_depth;
  if (!returning) {
    const StuffedToySpec& info = stuffed_toys[toy];
    if (accessory_behind(info, spr_numb)) depth = accessory_behind_depth;
    if (info.tray_picture >= 0 && spr_numb == info.tray_stands_for)
      picture = accessory_picture(game(), spr_numb);
    game().sounds.snd("snd_accessory_place");
    scale = {1, 1};
    placed = true;
    mt_enable = false;
    // A choice accessory records the child's pick in the globals and removes its unplaced rivals,
    // so just one of them is worn.
    if (spr_numb < choice_accessory_count) {
      globals().toy_acces_n = spr_numb;
      for (auto* other : scene().all<g8_stuf_accessory>())
        if (other != this && !other->placed && other->spr_numb < choice_accessory_count)
          other->destroy();
    }
    // Comes after placed is set, because offer_accessories gives nothing while any accessory on
    // the screen is unplaced.
    if (control) control->offer_accessories();
  }
  // Undoes the disabling done in on_press, after a landing as well as after a return to the tray.
  for (auto* a : scene().all<g8_stuf_accessory>())
    if (!a->placed && !a->fading_out) a->mt_enable = true;
}

}  // namespace wk::game
