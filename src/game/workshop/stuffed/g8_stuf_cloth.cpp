/*
 * Draws the fabric as parts and dotted lines that share one set of positions, so index i means the
 * same piece in both. Cutting a piece makes its line the fading one in dotl_n, and the step then
 * clears that part's position. A separate fade takes the remaining fabric away through opacity.
 * When that ends, the stage's pieces get their take-off timers and its master moves to the front
 * depth.
 */
#include "game/workshop/stuffed/g8_stuf_cloth.h"

#include <algorithm>

#include "game/game.h"
#include "game/menu/blacksmith.h"
#include "game/workshop/stuffed/g8_stuf_2_control.h"
#include "game/workshop/stuffed/g8_stuf_pattern.h"

namespace wk::game {

namespace {
// The position (0, 0) stands for a part that is gone. One non-zero coordinate is enough to count
// as present, so a part at (0, 120) is still drawn.
bool is_set(float x, float y) {
  return x != 0 || y != 0;
}
}  // namespace

void g8_stuf_cloth::on_create() {
  cloth_p_x.fill(0);
  cloth_p_y.fill(0);
}

void g8_stuf_cloth::show_toy(int toy_number) {
  toy = toy_number;
  const FabricLayout& layout = fabric_layouts[static_cast<size_t>(toy)];
  const std::string_view name = stuffed_toy_names[static_cast<size_t>(toy)];
  SpriteStore& sprites = game().sprites;
  for (int i = 0; i < layout.parts; ++i) {
    const Vec2 at = fabric_part_position(toy, i);
    cloth_p_x[static_cast<size_t>(i)] = at.x;
    cloth_p_y[static_cast<size_t>(i)] = at.y;
    parts_[static_cast<size_t>(i)] =
        sprites.loadSprite(cloth_part_picture(name, i), cloth_part_cache(i)).picture;
  }
  // The lines get no positions of their own: on_draw puts line i where part i lies, so clearing a
  // part hides its line too.
  for (int i = 0; i < layout.pieces; ++i)
    lines_[static_cast<size_t>(i)] =
        sprites.loadSprite(dot_line_picture(name, i), dot_line_cache(i)).picture;
}

void g8_stuf_cloth::clear_part(int part) {
  if (part < 0 || part >= max_fabric_parts) return;
  cloth_p_x[static_cast<size_t>(part)] = 0;
  cloth_p_y[static_cast<size_t>(part)] = 0;
}

void g8_stuf_cloth::fade_dot_line(int piece) {
  // A line still fading from the previous cut leaves at once rather than stay on the fabric.
  if (dotl_n >= 0 && dotl_n != piece) clear_part(dotl_n);
  dotl_n = piece;
  // Calling this again for the same piece restarts its fade from full opacity.
  dotl_alpha = 1;
}

void g8_stuf_cloth::start_fade_out() {
  fade_out = true;
}

void g8_stuf_cloth::on_step() {
  if (dotl_n >= 0) {
    dotl_alpha -= dot_line_fade_step;
    if (dotl_alpha <= 0) {
      dotl_alpha = 0;
      clear_part(dotl_n);
      dotl_n = -1;
    }
  }
  // fade_out stays true after the fade, so faded_ is what keeps the take-off timers from being set
  // again on each step.
  if (!fade_out || faded_) return;
  opacity = std::max(0.0f, opacity - cloth_fade_step);
  if (opacity > 0) return;
  faded_ = true;
  g8_stuf_2_control* stage = control.get();
  if (!stage) return;
  for (auto* piece : stage->pieces()) piece->set_timer(0, pattern_take_off_frames);
  if (auto* master = stage->master()) master->depth = pattern_master_front_depth;
}

void g8_stuf_cloth::on_draw() {
  // A line may still be fading when the fabric has reached zero, so drawing stops only when both
  // are over.
  if (opacity <= 0 && dotl_n < 0) return;
  Renderer& renderer = engine().platform().renderer;
  const FabricLayout& layout = fabric_layouts[static_cast<size_t>(toy)];
  const Color colour = globals().toy_sel_col;
  for (int i = 0; i < layout.parts; ++i) {
    const float x = cloth_p_x[static_cast<size_t>(i)], y = cloth_p_y[static_cast<size_t>(i)];
    if (!is_set(x, y) || opacity <= 0) continue;
    const PictureRef& part = parts_[static_cast<size_t>(i)];
    if (!part) continue;
    const Color tint = fabric_part_untinted(toy, i) ? k_white : colour;
    draw_picture(renderer, *part,
                 {.position = {x, y}, .tint = tint, .opacity = opacity, .depth = depth});
  }
  for (int i = 0; i < layout.pieces; ++i) {
    const float x = cloth_p_x[static_cast<size_t>(i)], y = cloth_p_y[static_cast<size_t>(i)];
    if (!is_set(x, y)) continue;
    // The line being faded follows its own alpha; the others fade with the fabric.
    const float alpha = i == dotl_n ? dotl_alpha : opacity;
    if (alpha <= 0) continue;
    const PictureRef& line = lines_[static_cast<size_t>(i)];
    if (line) draw_picture(renderer, *line, {.position = {x, y}, .opacity = alpha, .depth = depth});
  }
}

}  // namespace wk::game
