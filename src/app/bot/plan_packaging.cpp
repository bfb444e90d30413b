#include "app/bot/plan_packaging.h"

#include "game/workshop/packaging/g8_pack_package.h"
#include "game/workshop/packaging/pack_table.h"
#include "game/workshop/packaging/pack_toy.h"

namespace wk::bot {

void queue_packing_step(Scene& scene, TouchDriver& driver) {
  using namespace wk::game;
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
  driver.wait(settle_frames);
}

}  // namespace wk::bot
