// Text into pictures: every written word of the interface is drawn this way.
#pragma once

#include <functional>
#include <optional>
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
  // The text's language ("ja", "zh"...): lines break by its rules. Empty: the general rules.
  std::string language;
};

// A text fitted into its box: the size it was drawn at and its picture.
struct FittedText {
  int size = 0;
  std::optional<Pixels> pixels;
};

// The one shrink-to-fit step of every text raster: draws at the style's size and, while the
// picture overflows the style's box (when it has one), again a tenth smaller (at least one pixel,
// never below 4 pixels). `draw` lays the text out at a size, wrapping at the box's width; a
// drawing that fails ends the fitting.
FittedText fit_text_to_box(const TextStyle& style,
                           const std::function<std::optional<Pixels>(int size)>& draw);

class TextRaster {
 public:
  virtual ~TextRaster() = default;
  // Never fails: an unknown font falls back to the default one, empty text gives a 1x1 picture.
  // A style with a box is shrunk by fit_text_to_box until it fits.
  virtual Pixels render(std::string_view utf8, const TextStyle& style) = 0;
  // The size a text of a style with a box is drawn at (the style's own size without a box).
  int fitted_size(std::string_view utf8, const TextStyle& style);
  // The characters of `utf8` (spaces and controls aside) that no font of the style's chain has a
  // glyph for. A raster without fonts knows of none.
  virtual std::u32string missing_glyphs(std::string_view /*utf8*/, const TextStyle& /*style*/) {
    return {};
  }
};

}  // namespace wk
