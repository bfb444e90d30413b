/*
 * Makes the gate's pictures once and draws them as often as needed. Everything is made white, so
 * the tint given at drawing time decides the colour. The makers return null when a picture cannot
 * be made, and the drawing functions skip a null or unusable one, so callers need no check before
 * drawing.
 */
#include "game/parents/age_drawing.h"

#include "game/game.h"
#include "game/language/interface_texts.h"
#include "platform/log.h"

namespace wk::game {

PictureRef age_solid_picture(Game& game) {
  Pixels white;
  white.width = white.height = 1;
  white.rgba = {255, 255, 255, 255};
  PictureRef p = game.engine.pictures().from_pixels(white, "<age panel>");
  if (!p) return nullptr;
  // With the origin in the middle of the texel, the scale is the size in pixels: 200 by 40 at 500,
  // 300 covers x 400 to 600 and y 280 to 320.
  p->origin = {0.5f, 0.5f};
  game.sprites.add_to_release_queue(p);
  return p;
}

void age_fill(Game& game, const PictureRef& solid, Vec2 centre, Vec2 size, Color colour,
              float depth, float opacity) {
  if (!solid || !solid->usable()) return;
  draw_picture(
      game.engine.platform().renderer, *solid,
      {.position = centre, .scale = size, .tint = colour, .opacity = opacity, .depth = depth});
}

TextStyle age_text_style(float size, int wrap_width, int box_height, std::string_view code) {
  TextStyle style;
  use_language_fonts(style, code, interface_style_plain);
  style.size = size;
  // Either the box or the plain wrap width is set, not both; a height of 0 or less means the text
  // may grow downwards freely.
  if (box_height > 0) {
    style.box_width = wrap_width;
    style.box_height = box_height;
  } else {
    style.wrap_width = wrap_width;
  }
  style.color = k_white;
  style.align = TextAlign::center;
  return style;
}

PictureRef age_text_picture(Game& game, std::string_view text, float size, int wrap_width,
                            int origin_x, int box_height) {
  const TextStyle style = age_text_style(size, wrap_width, box_height, game.globals.current_mod);
  PictureRef p = game.engine.pictures().from_pixels(game.engine.platform().text.render(text, style),
                                                    "<age text>");
  if (!p) {
    log(LogLevel::warning, "age gate: a text could not become a picture");
    return nullptr;
  }
  // For a text 120 wide, 0 puts the origin at 0, 2 at 120, and any other value at 60.
  const float x = origin_x == 0   ? 0.0f
                  : origin_x == 2 ? static_cast<float>(p->width)
                                  : p->width / 2.0f;
  p->origin = {x, p->height / 2.0f};
  game.sprites.add_to_release_queue(p);
  return p;
}

void age_draw_text(Game& game, const PictureRef& text, Vec2 at, Color tint, float depth,
                   float opacity) {
  if (!text || !text->usable()) return;
  draw_picture(game.engine.platform().renderer, *text,
               {.position = at, .tint = tint, .opacity = opacity, .depth = depth});
}

}  // namespace wk::game
