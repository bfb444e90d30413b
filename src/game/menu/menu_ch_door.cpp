/*
 * Turns a tap on a painted door into a change of screen, depending on how far the workshop's
 * pictures have come. A tap goes in at once, marks the door as waiting, or reports the failed
 * download and restarts it. on_step then watches for a waiting door, and on_draw shows the
 * progress until the pictures are ready. Doors reach each other through the scene, which keeps at
 * most one waiting and shuts them all once one is entered.
 */
#include "game/menu/menu_ch_door.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/frame/btn.h"
#include "game/frame/end_anim.h"
#include "game/frame/modal_window.h"
#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/menu/menu_table.h"
#include "platform/log.h"

namespace wk::game {

namespace {
// A soft round light, white (tinted when drawn).
Pixels light_pixels(int size) {
  Pixels p{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size) * size * 4, 255)};
  const float r = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
      // Opacity fades over the outer 1.5 pixels, measured from pixel centres. With size 14 the
      // radius is 7: full at distance 5.5, half at 6.25, nothing from 7 on.
      const float a = std::clamp((r - d) / 1.5f, 0.0f, 1.0f);
      p.rgba[(static_cast<size_t>(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(a * 255);
    }
  }
  return p;
}
}  // namespace

void menu_ch_door::on_create() {
  // The area is 260 by 330, with the door's position 130 from its left and 150 from its top. For
  // the left door at 248, 270 that covers x 118 to 378 and y 120 to 450. on_draw does not draw
  // this picture, so its solid white stays unseen.
  const int w = static_cast<int>(2 * door_reach_side);
  const int h = static_cast<int>(door_reach_up + door_reach_down);
  Pixels area{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
  picture = engine().pictures().from_pixels(area, "door touch area");
  if (picture) {
    picture->origin = {door_reach_side, door_reach_up};
    game().sprites.add_to_release_queue(picture);
  }
  light_ = engine().pictures().from_pixels(light_pixels(door_light_size), "door light");
  if (light_) {
    light_->origin = {static_cast<float>(door_light_size) / 2,
                      static_cast<float>(door_light_size) / 2};
    game().sprites.add_to_release_queue(light_);
  }
  mt_enable = false;  // live once the menu is ready
}

// Setting enter stops on_step from going in again, and switching off the doors and buttons keeps
// further taps out while the curtain closes.
void menu_ch_door::go_in() {
  enter = true;
  waiting = false;
  for (menu_ch_door* door : scene().all<menu_ch_door>()) door->mt_enable = false;
  for (btn* b : scene().all<btn>()) b->mt_enable = false;
  hide_fairy_help(game());
  close_curtain(game(), next_r);
}

void menu_ch_door::on_press() {
  if (dialog_open(scene()) || gate_open(scene())) return;
  game().sounds.snd("snd_button");
  Device& device = engine().platform().device;
  switch (device.workshop_data().state) {
    case WorkshopDataState::ready:
      go_in();
      break;
    case WorkshopDataState::arriving:
      // The last door tapped is the one that opens.
      for (menu_ch_door* door : scene().all<menu_ch_door>()) door->waiting = false;
      waiting = true;
      hide_fairy_help(game());
      log(LogLevel::info, "menu: ", next_r, " waits for the workshop's pictures");
      break;
    case WorkshopDataState::failed:
      // Nothing is left waiting after a failure: the child has to tap again once the new download
      // is under way or done.
      for (menu_ch_door* door : scene().all<menu_ch_door>()) door->waiting = false;
      game().open_dialog("no_inet");
      device.retry_workshop_data();
      break;
  }
}

void menu_ch_door::on_step() {
  // Counted even when not waiting, as it is the clock for the breathing in on_draw.
  ++steps_;
  if (!waiting || enter) return;
  const WorkshopDataState state = engine().platform().device.workshop_data().state;
  if (state == WorkshopDataState::failed) {
    // The download broke while the child waited: say so once; a tap later tries again.
    waiting = false;
    if (!dialog_open(scene()) && !gate_open(scene())) game().open_dialog("no_inet");
    return;
  }
  // Under a dialog or the gate the door keeps waiting and looks again each step, so it opens once
  // they are gone.
  if (state == WorkshopDataState::ready && !dialog_open(scene()) && !gate_open(scene())) {
    log(LogLevel::info, "menu: the workshop's pictures are there; ", next_r, " opens");
    go_in();
  }
}

void menu_ch_door::on_draw() {
  const WorkshopData data = engine().platform().device.workshop_data();
  if (data.state == WorkshopDataState::ready || !light_ || !light_->usable()) return;
  // The lights round the window come on one by one as the pictures arrive; the door the child
  // chose breathes meanwhile.
  const int lit = static_cast<int>(std::floor(std::clamp(data.fraction, 0.0, 1.0) * door_lights));
  // Swings between 0.82 and 1.18 of full size, one breath taking about 52 steps.
  const float breathe =
      waiting ? 1.0f + 0.18f * std::sin(static_cast<float>(steps_) * 0.12f) : 1.0f;
  const Vec2 centre{pos.x + door_window_offset.x, pos.y + door_window_offset.y};
  for (int i = 0; i < door_lights; ++i) {
    // The quarter turn taken off puts light 0 at the top. The rest follow clockwise 22.5 degrees
    // apart, so light 4 is at the right and light 8 at the bottom.
    const double a = 2 * std::numbers::pi * i / door_lights - std::numbers::pi / 2;
    const Vec2 at{centre.x + door_lights_radius * static_cast<float>(std::cos(a)),
                  centre.y + door_lights_radius * static_cast<float>(std::sin(a))};
    const bool on = i < lit;
    draw_picture(engine().platform().renderer, *light_,
                 {.position = at,
                  .scale = {on ? breathe : 0.8f, on ? breathe : 0.8f},
                  .tint = on ? door_light_on : door_light_off,
                  .opacity = on ? 1.0f : 0.55f,
                  .depth = depth});
  }
}

}  // namespace wk::game
