// Rasterising text: font choice and fallback, shaping direction and script, wrapping, fitting.
#include "platform/sdl/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log.h"

namespace wk {

namespace {

Pixels one_clear_pixel() {
  Pixels p;
  p.width = 1;
  p.height = 1;
  p.rgba.assign(4, 0);
  return p;
}

// Whether a face draws ink for the first of a few letters of the game's scripts that it claims to
// have. A font file cut short can still open (its tables of names and sizes come first) and then
// draws every text blank.
bool draws_its_letters(TTF_Font* font) {
  constexpr char32_t k_probes[] = {U'A', 0x0627, 0x05D0, 0x0915, 0x0E01, 0x3042, 0x4E00};
  for (char32_t probe : k_probes) {
    if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(probe)) == 0) continue;
    SDL_Surface* glyph =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(probe), SDL_Color{255, 255, 255, 255});
    if (glyph == nullptr) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyph);
    if (rgba == nullptr) return false;
    bool ink = false;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h && !ink; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w && !ink; ++x) ink = row[x * 4 + 3] != 0;
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return ink;
  }
  return false;
}

// Decodes one UTF-8 code point at `i` and moves past it; invalid bytes read as U+FFFD.
char32_t next_code_point(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t cp = b0 & (0x3F >> extra);
  for (; extra > 0; --extra) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

// The ISO 15924 tag of the first letter that belongs to a script needing its own shaping rules.
// SDL_ttf hands HarfBuzz a fixed script and does not guess one from the text: without this, Arabic
// letters stay unjoined and Devanagari vowel signs stand in the wrong place.
const char* dominant_script(std::string_view s) {
  struct Range {
    char32_t from, to;
    const char* script;
  };
  static constexpr Range ranges[] = {
      {0x0590, 0x05FF, "Hebr"}, {0x0600, 0x06FF, "Arab"}, {0x0750, 0x077F, "Arab"},
      {0x08A0, 0x08FF, "Arab"}, {0xFB1D, 0xFB4F, "Hebr"}, {0xFB50, 0xFDFF, "Arab"},
      {0xFE70, 0xFEFF, "Arab"}, {0x0900, 0x097F, "Deva"}, {0x0E00, 0x0E7F, "Thai"},
      {0x0400, 0x04FF, "Cyrl"}, {0x3040, 0x309F, "Hira"}, {0x30A0, 0x30FF, "Kana"},
      {0x4E00, 0x9FFF, "Hani"}, {0xAC00, 0xD7AF, "Hang"}, {0x1100, 0x11FF, "Hang"},
  };
  for (size_t i = 0; i < s.size();) {
    const char32_t cp = next_code_point(s, i);
    for (const Range& r : ranges)
      if (cp >= r.from && cp <= r.to) return r.script;
  }
  return "Latn";
}

// SDL_ttf makes every wrapped picture as wide as the wrapping width, with the lines aligned
// inside it. The game places text by its picture's size, so keep only the columns with ink (and
// one clear column each side); aligned lines keep their alignment to each other.
Pixels crop_to_ink_columns(Pixels p) {
  int first = p.width;
  int last = -1;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (p.alpha_at(x, y) == 0) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  if (last < 0) return p;
  first = std::max(0, first - 1);
  last = std::min(p.width - 1, last + 1);
  const int width = last - first + 1;
  if (width == p.width) return p;
  Pixels out;
  out.width = width;
  out.height = p.height;
  out.rgba.resize(static_cast<size_t>(width) * p.height * 4);
  for (int y = 0; y < p.height; ++y) {
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * width * 4,
                p.rgba.data() + (static_cast<size_t>(y) * p.width + first) * 4,
                static_cast<size_t>(width) * 4);
  }
  return out;
}

}  // namespace

SdlText::Font::~Font() {
  if (font != nullptr) TTF_CloseFont(font);
}

SdlText::SdlText(const Storage& storage) : storage_(storage) {
  if (TTF_Init() != 0) {
    log(LogLevel::warning, "SDL_ttf cannot start (", TTF_GetError(), "); text shows as nothing");
    return;
  }
  ttf_up_ = true;
  int major = 0, minor = 0, patch = 0;
  TTF_GetHarfBuzzVersion(&major, &minor, &patch);
  harfbuzz_ = major > 0 || minor > 0;
  if (!harfbuzz_) log(LogLevel::info, "SDL_ttf has no HarfBuzz: complex scripts are not shaped");
}

SdlText::~SdlText() {
  fonts_.clear();
  if (ttf_up_) TTF_Quit();
}

TTF_Font* SdlText::font(const std::string& path, int face) {
  const std::string key = face == 0 ? path : path + "#" + std::to_string(face);
  if (auto it = fonts_.find(key); it != fonts_.end())
    return it->second ? it->second->font : nullptr;
  auto entry = std::make_unique<Font>();
  if (auto bytes = storage_.read_data(path); bytes && !bytes->empty()) {
    entry->bytes = std::move(*bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(entry->bytes.data(), static_cast<int>(entry->bytes.size()));
    entry->font = rw ? TTF_OpenFontIndexRW(rw, 1, 32, std::max(0, face)) : nullptr;
  }
  if (entry->font == nullptr) {
    log(LogLevel::warning, "font ", path, " (face ", face, ") is missing or unreadable");
    fonts_[key] = nullptr;
    return nullptr;
  }
  if (!draws_its_letters(entry->font)) {
    log(LogLevel::warning, "font ", path, " (face ", face,
        ") draws no letters (a damaged or cut-short file); the next font is used");
    fonts_[key] = nullptr;
    return nullptr;
  }
  TTF_Font* f = entry->font;
  fonts_[key] = std::move(entry);
  return f;
}

std::optional<Pixels> SdlText::rasterise(TTF_Font* f, const std::string& text,
                                         const TextStyle& style, int size) {
  TTF_SetFontSize(f, size);
  int flags = TTF_STYLE_NORMAL;
  if (style.bold) flags |= TTF_STYLE_BOLD;
  if (style.italic) flags |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(f, flags);
  if (harfbuzz_) {
    const std::string_view script = dominant_script(text);
    // Arabic and Hebrew read right to left whatever the caller says; shaped the other way round
    // their words come out backwards.
    const bool rtl = style.right_to_left || script == "Arab" || script == "Hebr";
    TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, script.data());
  }
  TTF_SetFontWrappedAlign(f, style.align == TextAlign::left    ? TTF_WRAPPED_ALIGN_LEFT
                             : style.align == TextAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
  const int wrap = style.wrap_width > 0 ? style.wrap_width : std::max(0, style.box_width);
  const SDL_Color color{
      static_cast<Uint8>(std::lround(std::clamp(style.color.r, 0.0f, 1.0f) * 255)),
      static_cast<Uint8>(std::lround(std::clamp(style.color.g, 0.0f, 1.0f) * 255)),
      static_cast<Uint8>(std::lround(std::clamp(style.color.b, 0.0f, 1.0f) * 255)),
      static_cast<Uint8>(std::lround(std::clamp(style.color.a, 0.0f, 1.0f) * 255))};
  SDL_Surface* drawn =
      TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), color, static_cast<Uint32>(wrap));
  if (drawn == nullptr) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (rgba == nullptr) return std::nullopt;
  Pixels p;
  p.width = rgba->w;
  p.height = rgba->h;
  p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < p.height; ++y) {
    std::memcpy(
        p.rgba.data() + static_cast<size_t>(y) * p.width * 4,
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
        static_cast<size_t>(p.width) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  if (wrap > 0) p = crop_to_ink_columns(std::move(p));
  return p;
}

Pixels SdlText::render(std::string_view utf8, const TextStyle& style) {
  if (!ttf_up_ || utf8.empty()) return one_clear_pixel();
  TTF_Font* f = font(style.font, style.face);
  if (f == nullptr && style.font != k_default_font) f = font(k_default_font);
  if (f == nullptr) return one_clear_pixel();

  const std::string text(utf8);
  int size = static_cast<int>(std::lround(std::clamp(style.size, 1.0f, 512.0f)));
  std::optional<Pixels> p = rasterise(f, text, style, size);
  if (style.box_width > 0 && style.box_height > 0) {
    // Shrink until the text fits the box, as a label on a button must.
    while (p && size > 4 && (p->width > style.box_width || p->height > style.box_height)) {
      size = std::max(4, std::min(size - 1, static_cast<int>(size * 0.9f)));
      p = rasterise(f, text, style, size);
    }
  }
  if (!p) return one_clear_pixel();
  return std::move(*p);
}

}  // namespace wk
