// Drawing helpers of the age gate: its plain panels and lines, and its texts rendered into
// pictures that leave with the screen.
#pragma once

#include <string_view>

#include "platform/text_raster.h"
#include "runtime/picture.h"

namespace wk::game {

class Game;

// One white texel, scaled and tinted into the gate's panels and lines; released with the
// screen's pictures.
PictureRef age_solid_picture(Game& game);

// A rectangle of `size` centred on `centre`, in one colour, drawn with the solid picture.
void age_fill(Game& game, const PictureRef& solid, Vec2 centre, Vec2 size, Color colour,
              float depth, float opacity = 1);

// How the gate's texts are rendered: in the fonts of the language `code`, white (tinted when
// drawn), wrapped at `wrap_width`, and with a `box_height` above 0 shrunk until they fit
// wrap_width x box_height.
TextStyle age_text_style(float size, int wrap_width, int box_height = 0,
                         std::string_view code = "en");

// `text` as a picture in that style with its origin at its centre, or at its left or right edge
// when `origin_x` is 0 or 2; released with the screen's pictures.
PictureRef age_text_picture(Game& game, std::string_view text, float size, int wrap_width,
                            int origin_x = 1, int box_height = 0);

void age_draw_text(Game& game, const PictureRef& text, Vec2 at, Color tint, float depth,
                   float opacity = 1);

}  // namespace wk::game
