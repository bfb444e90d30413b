// Text into pictures: every written word of the interface is drawn this way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixels.h"

namespace wk {

enum class TextAlign { left, center, right };

// One font of a text's chain: a data-relative file and the face within a collection (.ttc).
struct FontFace {
  std::string font;
  int face = 0;
};

struct TextStyle {
  std::string font = "fonts/NotoSans-Bold.ttf";  // data-relative
  int face = 0;                                  // which face of a font collection (.ttc) to use
  // Fonts asked, in order, for a character the main font has no glyph for (a Hebrew face has no
  // "?"): the text falls back glyph by glyph, never to a missing-glyph box.
  std::vector<FontFace> fallbacks;
  float size = 32;  // pixels
  bool bold = false;
  bool italic = false;
  Color color = k_white;
  int wrap_width = 0;  // pixels; 0 = one line
  int box_width = 0;   // when both are set the text shrinks until it fits the box
  int box_height = 0;
  TextAlign align = TextAlign::center;
  bool right_to_left = false;
};

class TextRaster {
 public:
  virtual ~TextRaster() = default;
  // Never fails: an unknown font falls back to the default one, empty text gives a 1x1 picture.
  virtual Pixels render(std::string_view utf8, const TextStyle& style) = 0;
  // The characters of `utf8` (spaces and controls aside) that no font of the style's chain has a
  // glyph for. A raster without fonts knows of none.
  virtual std::u32string missing_glyphs(std::string_view /*utf8*/, const TextStyle& /*style*/) {
    return {};
  }
};

}  // namespace wk
