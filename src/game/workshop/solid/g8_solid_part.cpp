/*
 * Passes touches on to the painting stage: the press applies the paint and the release checks the
 * progress, so a colour is stored before it is counted. A part without a stage ignores both.
 */
#include "game/workshop/solid/g8_solid_part.h"

#include "game/workshop/common/workshop_common.h"
#include "game/workshop/solid/g8_solid_2_control.h"
#include "game/workshop/solid/solid_parts_table.h"

namespace wk::game {

void g8_solid_part::show(int toy_number, int part_index) {
  const SolidPartSpec& info = solid_toy_parts[toy_number].parts[part_index];
  name = std::string(info.name);
  index = part_index;
  paintable = info.paintable;
  picture = workshop_picture(game(), info.picture);
  scale = {part_scale, part_scale};
  mt_prec = true;
  mt_enable = paintable;
}

void g8_solid_part::on_press() {
  if (auto* stage = control.get()) stage->part_pressed(*this);
}

void g8_solid_part::on_release_over() {
  if (auto* stage = control.get()) stage->completion_check();
}

void g8_solid_part::on_draw() {
  // The paint is lent to tint for this one draw and then put back, so col alone holds the paint.
  const Color own = tint;
  if (paintable) tint = col;
  touch_object::on_draw();
  tint = own;
}

}  // namespace wk::game
