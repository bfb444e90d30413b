/*
 * Draws the toy in one of two ways, chosen by whether parts_ is empty. show_ready empties it and
 * loads a single picture; show_parts drops that picture and loads one per part. Drawing then pairs
 * pictures, packing places and colours by the same index, so all three must keep the part order.
 */
#include "game/workshop/solid/g8_solid_toy.h"

#include <algorithm>

#include "game/game.h"
#include "game/workshop/common/pack_toy_table.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/solid/solid_parts_table.h"
#include "platform/log.h"

namespace wk::game {

namespace {
// Callers index the toy tables with the result, so an unknown number must not get through.
int checked_toy(int toy_number) {
  if (toy_number >= 0 && toy_number < solid_toy_count) return toy_number;
  log(LogLevel::warning, "solid toy number ", toy_number, " unknown; showing the robot");
  return solid_robot;
}
}  // namespace

void g8_solid_toy::show_ready(int toy_number) {
  toy = checked_toy(toy_number);
  parts_.clear();
  picture = workshop_picture(game(), solid_toys[toy].ready_picture);
}

void g8_solid_toy::show_parts(int toy_number, float figure_scale) {
  toy = checked_toy(toy_number);
  picture.reset();
  scale = {figure_scale, figure_scale};
  parts_.clear();
  for (const SolidPartSpec& part : solid_toy_parts[toy].parts)
    parts_.push_back(workshop_picture(game(), part.picture));
}

void g8_solid_toy::on_draw() {
  if (parts_.empty()) {
    Object::on_draw();
    return;
  }
  if (!visible) return;
  Renderer& renderer = engine().platform().renderer;
  const auto& packing_at = solid_toy_parts[toy].packing;
  const std::vector<Color>& colours = kept_colours ? *kept_colours : globals().solid_toy_parts_col;
  // Stops at the shorter list. A picture that is missing is skipped but keeps its slot, so later
  // parts still meet their own place and colour.
  for (size_t k = 0; k < parts_.size() && k < packing_at.size(); ++k) {
    if (!parts_[k]) continue;
    // Parts never painted are pure white: their pictures show as drawn.
    const Color tint = k < colours.size() ? colours[k] : k_white;
    // Each part keeps its place around the figure as the figure moves, shrinks and turns.
    const Vec2 from_centre = (packing_at[k] - pack_start) * spread;
    draw_picture(renderer, *parts_[k],
                 {.position = pos + turned(from_centre, angle),
                  .scale = scale,
                  .angle = angle,
                  .tint = tint,
                  .opacity = opacity,
                  .depth = depth});
  }
}

// Joins the boxes of the loaded parts, using the same offsets as on_draw without the turn. A
// change to the placing there must be made here too.
std::optional<Rect> g8_solid_toy::figure_bounds() const {
  const auto& packing_at = solid_toy_parts[toy].packing;
  std::optional<Rect> box;
  for (size_t k = 0; k < parts_.size() && k < packing_at.size(); ++k) {
    if (!parts_[k]) continue;
    box = joined(box,
                 picture_bounds(*parts_[k], pos + (packing_at[k] - pack_start) * spread, scale, 0));
  }
  return box;
}

// While packing, the touch area is a fixed square centred on pos, whatever the parts or the scale;
// otherwise the base class decides.
std::optional<Rect> g8_solid_toy::touch_box() const {
  if (!packing) return pack_toy::touch_box();
  const float half = pack_toy_touch_side / 2;
  return Rect{pos.x - half, pos.y - half, pack_toy_touch_side, pack_toy_touch_side};
}

}  // namespace wk::game
