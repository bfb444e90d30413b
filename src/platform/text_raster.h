// Text into pictures: every written word of the interface is drawn this way.
#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/pixels.h"

namespace wk {

enum class TextAlign { left, center, right };

struct TextStyle {
  std::string font = "fonts/NotoSans-Bold.ttf";  // data-relative
  int face = 0;                                  // which face of a font collection (.ttc) to use
  float size = 32;                               // pixels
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
};

}  // namespace wk
