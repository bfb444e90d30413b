#include "platform/headless/headless_text.h"

#include <algorithm>
#include <cmath>

namespace wk {

namespace {
int count_code_points(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

Pixels HeadlessText::render(std::string_view utf8, const TextStyle& style) {
  const int chars = count_code_points(utf8);
  float size = std::clamp(style.size, 1.0f, 512.0f);
  auto measure = [&](float s, int& w, int& h) {
    const float advance = s * 0.55f;
    int per_line = chars;
    const int wrap = style.wrap_width > 0 ? style.wrap_width : style.box_width;
    if (wrap > 0) per_line = std::max(1, static_cast<int>(wrap / advance));
    const int lines = chars == 0 ? 1 : (chars + per_line - 1) / per_line;
    w = std::max(1, static_cast<int>(std::ceil(std::min(chars, per_line) * advance)));
    h = std::max(1, static_cast<int>(std::ceil(lines * s * 1.3f)));
  };
  int w = 1, h = 1;
  measure(size, w, h);
  if (style.box_width > 0 && style.box_height > 0) {
    while (size > 4 && (w > style.box_width || h > style.box_height)) {
      size *= 0.9f;
      measure(size, w, h);
    }
  }
  Pixels p;
  p.width = w;
  p.height = h;
  p.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  for (size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = static_cast<std::uint8_t>(style.color.r * 255);
    p.rgba[i + 1] = static_cast<std::uint8_t>(style.color.g * 255);
    p.rgba[i + 2] = static_cast<std::uint8_t>(style.color.b * 255);
    p.rgba[i + 3] = chars > 0 ? 255 : 0;
  }
  return p;
}

}  // namespace wk
