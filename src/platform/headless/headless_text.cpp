#include "platform/headless/headless_text.h"

#include <algorithm>
#include <cmath>

namespace wk {

namespace {

std::u32string decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

// How wide a character is, in ems: the ideographs and syllables of East Asian scripts are square,
// the marks that sit on a letter take no room of their own, everything else is about half an em.
// Whichever face of a chain draws a character, it takes about this much room.
float advance_of(char32_t cp) {
  if ((cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x0900 && cp <= 0x0903) ||
      (cp >= 0x093A && cp <= 0x094F) || cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||
      (cp >= 0x0E47 && cp <= 0x0E4E) || (cp >= 0x200B && cp <= 0x200F) || cp == 0xFEFF)
    return 0;
  if ((cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
      (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
      (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
      (cp >= 0xFFE0 && cp <= 0xFFE6))
    return 1;
  return 0.55f;
}

}  // namespace

Pixels HeadlessText::render(std::string_view utf8, const TextStyle& style) {
  const std::u32string text = decode(utf8);
  const int wrap = style.wrap_width > 0 ? style.wrap_width : style.box_width;
  // Lines break where the next character would pass the wrapping width.
  auto draw = [&](int size) -> std::optional<Pixels> {
    float line = 0, widest = 0;
    int lines = 1;
    for (char32_t cp : text) {
      const float a = advance_of(cp) * static_cast<float>(size);
      if (wrap > 0 && line > 0 && line + a > static_cast<float>(wrap)) {
        widest = std::max(widest, line);
        line = 0;
        ++lines;
      }
      line += a;
    }
    widest = std::max(widest, line);
    Pixels p;
    p.width = std::max(1, static_cast<int>(std::ceil(widest)));
    p.height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(lines) * size * 1.3f)));
    p.rgba.assign(static_cast<size_t>(p.width) * p.height * 4, 0);
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
      p.rgba[i] = static_cast<std::uint8_t>(style.color.r * 255);
      p.rgba[i + 1] = static_cast<std::uint8_t>(style.color.g * 255);
      p.rgba[i + 2] = static_cast<std::uint8_t>(style.color.b * 255);
      p.rgba[i + 3] = text.empty() ? 0 : 255;
    }
    return p;
  };
  return std::move(*fit_text_to_box(style, draw).pixels);
}

}  // namespace wk
