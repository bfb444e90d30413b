/*
 * Turns a finger on the machine into start_sew and stop_sew calls on its stage. A press takes
 * touch away from the toy and the release gives it back, so a second finger can't start or stop
 * the sewing through the toy. Without a stage, both do nothing.
 */
#include "game/workshop/stuffed/g8_stuf_sewing_machine.h"

#include <memory>

#include "game/game.h"
#include "game/workshop/stuffed/g8_stuf_3_control.h"
#include "game/workshop/stuffed/g8_stuf_sewing_toy.h"
#include "game/workshop/stuffed/sewing_table.h"

namespace wk::game {

void g8_stuf_sewing_machine::on_create() {
  const Sprite sprite = game().sprites.loadSprite(sewing_machine_path, sewing_machine_cache);
  skeleton = std::make_unique<SkeletonInstance>(sprite.skeleton);
  const Color thread = sewing_thread_colour(globals().toy_sel_col);
  for (std::string_view slot : sewing_thread_slots) skeleton->set_slot_color(slot, thread);
  play(sewing_machine_idle);
  mt_enable = false;  // the toy glides in first
}

void g8_stuf_sewing_machine::play(std::string_view name) {
  if (skeleton) skeleton->set_track(name, true);
}

const std::string& g8_stuf_sewing_machine::track() const {
  // Static because a reference is returned, which must outlive the call.
  static const std::string none;
  return skeleton ? skeleton->track() : none;
}

std::optional<Rect> g8_stuf_sewing_machine::touch_box() const {
  // Without skeleton data the touch area is a fixed box placed relative to pos, so the machine can
  // still be pressed.
  if (skeleton && skeleton->has_data()) return touch_object::touch_box();
  return Rect{pos.x + sewing_machine_box.x, pos.y + sewing_machine_box.y, sewing_machine_box.w,
              sewing_machine_box.h};
}

void g8_stuf_sewing_machine::on_press() {
  g8_stuf_3_control* stage = control.get();
  if (!stage) return;
  if (auto* toy = stage->toy()) toy->mt_enable = false;
  stage->start_sew();
}

void g8_stuf_sewing_machine::on_release() {
  g8_stuf_3_control* stage = control.get();
  if (!stage) return;
  if (auto* toy = stage->toy()) toy->mt_enable = true;
  stage->stop_sew();
}

}  // namespace wk::game
