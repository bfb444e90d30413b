/*
 * The touch helpers here keep no state: each call reads the scene afresh and queues at most one
 * action with a pause after it, so a plan calls them again whenever its driver is idle.
 */
#include "app/bot/plan_packaging.h"

#include "game/menu/blacksmith.h"
#include "game/menu/characters_table.h"
#include "game/menu/menu_ch_door.h"
#include "game/workshop/common/pack_toy.h"
#include "game/workshop/packaging/g8_pack_package.h"
#include "game/workshop/packaging/pack_table.h"
#include "platform/log.h"

namespace wk::bot {

void tap_workshop_door(Scene& scene, TouchDriver& driver, std::string_view workshop) {
  for (auto* door : scene.all<game::menu_ch_door>()) {
    if (door->next_r != workshop) continue;
    driver.tap(door->pos);
    driver.wait(60);
    return;
  }
}

bool end_on_next_toy(Engine& engine, Scene& scene, int made, int wanted, std::string_view plan) {
  if (made < wanted) return false;
  const game::blacksmith* master = scene.first<game::blacksmith>();
  // Until the master is on this track the answer stays false, and the caller asks again on a later
  // frame.
  if (!master || master->track() != game::master_finish_speak) return false;
  log(LogLevel::info, plan, " plan: ", made, " toys made; the next one is on the table");
  engine.platform().device.end_program();
  return true;
}

void queue_packing_step(Scene& scene, TouchDriver& driver) {
  using namespace wk::game;
  // Boxes come before the toy: the toy is dragged only in a call where no enabled box wants a
  // touch.
  for (auto* box : scene.all<g8_pack_package>()) {
    if (!box->mt_enable || box->fading) continue;
    if (!box->placed) {
      driver.drag(box->pos, box->spot, drag_frames);
      driver.wait(settle_frames);
      return;
    }
    if (box->track() == box_idle_table || box->track() == box_idle_open) {
      driver.tap(box->pos);
      driver.wait(look_again_frames);
      return;
    }
  }
  if (auto* toy = scene.first<pack_toy>(); toy && toy->mt_enable && !toy->placed) {
    driver.drag(toy->pos, toy->pack_target, drag_frames);
    driver.wait(settle_frames);
    return;
  }
  // Reached when neither a box nor the toy can be touched yet; the pause puts off the next look.
  driver.wait(settle_frames);
}

}  // namespace wk::bot
