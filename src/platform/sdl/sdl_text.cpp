// Rasterising text: font choice and fallback, shaping direction and script, wrapping, fitting.
#include "platform/sdl/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>
extern "C" {
#include <linebreak.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/file_storage.h"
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
// inside it, and every line as tall as the font's line box, which in a script with tall marks
// (Arabic, Thai) is half as tall again as its letters. The game places and fits text by its
// picture's size, so keep only the rows and columns with ink (and one clear pixel each side):
// a word is as big as it looks, in every script. Aligned lines keep their alignment.
Pixels crop_to_ink(Pixels p) {
  int first_x = p.width, last_x = -1, first_y = p.height, last_y = -1;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (p.alpha_at(x, y) == 0) continue;
      first_x = std::min(first_x, x);
      last_x = std::max(last_x, x);
      first_y = std::min(first_y, y);
      last_y = std::max(last_y, y);
    }
  }
  if (last_x < 0) return p;
  first_x = std::max(0, first_x - 1);
  last_x = std::min(p.width - 1, last_x + 1);
  first_y = std::max(0, first_y - 1);
  last_y = std::min(p.height - 1, last_y + 1);
  const int width = last_x - first_x + 1;
  const int height = last_y - first_y + 1;
  if (width == p.width && height == p.height) return p;
  Pixels out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * width * 4,
                p.rgba.data() + (static_cast<size_t>(y + first_y) * p.width + first_x) * 4,
                static_cast<size_t>(width) * 4);
  }
  return out;
}

std::u32string decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) out.push_back(next_code_point(s, i));
  return out;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string encode(const std::u32string& s, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) append_utf8(out, s[i]);
  return out;
}

// Spaces, controls and the invisible joiners draw nothing of their own: they need no glyph and
// go with the font of the letters before them.
bool needs_no_glyph(char32_t cp) {
  return cp <= 0x20 || cp == 0xA0 || (cp >= 0x200B && cp <= 0x200F) || cp == 0xFEFF;
}

bool is_space(char32_t cp) {
  return cp == U' ' || cp == 0x3000;
}

std::optional<Pixels> to_pixels(SDL_Surface* drawn) {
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
  return p;
}

// Copies `src` into `dst` at (x, y), keeping the more opaque pixel where two runs touch.
void blit(Pixels& dst, const Pixels& src, int x, int y) {
  for (int sy = 0; sy < src.height; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst.height) continue;
    for (int sx = 0; sx < src.width; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst.width) continue;
      const size_t si = (static_cast<size_t>(sy) * src.width + sx) * 4;
      const size_t di = (static_cast<size_t>(dy) * dst.width + dx) * 4;
      if (src.rgba[si + 3] > dst.rgba[di + 3])
        std::memcpy(dst.rgba.data() + di, src.rgba.data() + si, 4);
    }
  }
}

SDL_Color sdl_colour(const Color& c) {
  return SDL_Color{static_cast<Uint8>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255)),
                   static_cast<Uint8>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255)),
                   static_cast<Uint8>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255)),
                   static_cast<Uint8>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255))};
}

// Which font of `fonts` draws each character: the first that has its glyph, the main font when
// none has (it then shows its missing-glyph box).
std::vector<int> fonts_for(const std::vector<TTF_Font*>& fonts, const std::u32string& text) {
  std::vector<int> out(text.size(), 0);
  int previous = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (needs_no_glyph(text[i])) {
      out[i] = previous;
      continue;
    }
    int chosen = 0;
    for (size_t f = 0; f < fonts.size(); ++f) {
      if (TTF_GlyphIsProvided32(fonts[f], static_cast<Uint32>(text[i])) != 0) {
        chosen = static_cast<int>(f);
        break;
      }
    }
    out[i] = previous = chosen;
  }
  return out;
}

}  // namespace

SdlText::Font::~Font() {
  if (font != nullptr) TTF_CloseFont(font);
}

SdlText::SdlText(const Storage& storage, std::vector<std::filesystem::path> font_folders)
    : storage_(storage), font_folders_(std::move(font_folders)) {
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
  entry->bytes = font_bytes(path);
  if (!entry->bytes.empty()) {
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

std::vector<std::uint8_t> SdlText::font_bytes(const std::string& path) const {
  if (auto bytes = storage_.read_data(path); bytes && !bytes->empty()) return std::move(*bytes);
  // Only a plain file name under fonts/ is looked for elsewhere, so a style's font can never name
  // a file outside the font folders.
  constexpr std::string_view prefix = "fonts/";
  const std::string_view name =
      std::string_view(path).substr(path.starts_with(prefix) ? prefix.size() : path.size());
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return {};
  for (const std::filesystem::path& folder : font_folders_) {
    const std::filesystem::path file = folder / std::string(name);
    if (auto bytes = read_file_bytes(file, data_read_limit(path)); bytes && !bytes->empty()) {
      log(LogLevel::info, "font ", path, " from ", file.string());
      return std::move(*bytes);
    }
  }
  return {};
}

std::vector<TTF_Font*> SdlText::chain(const TextStyle& style) {
  std::vector<TTF_Font*> fonts;
  TTF_Font* main = font(style.font, style.face);
  if (main == nullptr && style.font != k_default_font) main = font(k_default_font);
  if (main == nullptr) return fonts;
  fonts.push_back(main);
  for (const FontFace& f : style.fallbacks) {
    TTF_Font* next = font(f.font, f.face);
    if (next != nullptr && std::find(fonts.begin(), fonts.end(), next) == fonts.end())
      fonts.push_back(next);
  }
  return fonts;
}

void SdlText::prepare(TTF_Font* f, std::string_view text, const TextStyle& style, int size) {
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
}

std::optional<Pixels> SdlText::rasterise_runs(const std::vector<TTF_Font*>& fonts,
                                              const std::u32string& text,
                                              const std::vector<int>& font_of,
                                              const TextStyle& style, int size) {
  struct Run {
    size_t from, to;
    int font;
  };
  // The runs of one font between `from` and `to`.
  auto runs_of = [&](size_t from, size_t to) {
    std::vector<Run> runs;
    for (size_t i = from; i < to; ++i) {
      if (runs.empty() || runs.back().font != font_of[i]) runs.push_back({i, i, font_of[i]});
      runs.back().to = i + 1;
    }
    return runs;
  };
  auto width_of = [&](size_t from, size_t to) {
    int total = 0;
    for (const Run& r : runs_of(from, to)) {
      const std::string piece = encode(text, r.from, r.to);
      TTF_Font* f = fonts[static_cast<size_t>(r.font)];
      prepare(f, piece, style, size);
      int w = 0, h = 0;
      if (TTF_SizeUTF8(f, piece.c_str(), &w, &h) == 0) total += w;
    }
    return total;
  };
  auto trimmed_end = [&](size_t from, size_t to) {
    while (to > from && (is_space(text[to - 1]) || text[to - 1] == 0x200B)) --to;
    return to;
  };

  // Lines: where the text must break (its own line breaks), and otherwise as late as the wrapping
  // width allows at a place where the language's rules let a line break: between words, and in
  // Chinese and Japanese between most characters (never before a closing mark or a small kana).
  const int wrap = style.wrap_width > 0 ? style.wrap_width : std::max(0, style.box_width);
  std::vector<char> breaks(text.size(), LINEBREAK_NOBREAK);
  if (!text.empty()) {
    static const bool ready = [] {
      init_linebreak();
      return true;
    }();
    (void)ready;
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(),
                         style.language.empty() ? nullptr : style.language.c_str(), breaks.data());
  }
  std::vector<std::pair<size_t, size_t>> lines;
  size_t line = 0;
  size_t last_fit = 0;  // the latest break place whose line still fits, 0 when none yet
  for (size_t i = 0; i < text.size(); ++i) {
    const char b = breaks[i];
    if (b != LINEBREAK_MUSTBREAK && b != LINEBREAK_ALLOWBREAK) continue;
    const size_t end = i + 1;  // a line may end after character i
    const bool fits = wrap <= 0 || width_of(line, trimmed_end(line, end)) <= wrap;
    if (!fits && last_fit > line) {
      lines.push_back({line, trimmed_end(line, last_fit)});
      line = last_fit;
      last_fit = 0;
      // The piece from the new line's start may already be too wide: it stands alone then.
      if (b != LINEBREAK_MUSTBREAK && width_of(line, trimmed_end(line, end)) > wrap) {
        lines.push_back({line, trimmed_end(line, end)});
        line = end;
        continue;
      }
    }
    if (b == LINEBREAK_MUSTBREAK) {
      size_t stop = trimmed_end(line, end);
      while (stop > line && (text[stop - 1] == U'\n' || text[stop - 1] == U'\r')) --stop;
      lines.push_back({line, trimmed_end(line, stop)});
      line = end;
      last_fit = 0;
    } else {
      last_fit = end;
    }
  }
  if (line < text.size() || lines.empty()) lines.push_back({line, trimmed_end(line, text.size())});

  int ascent = 0, descent = 0, skip = 0;
  for (TTF_Font* f : fonts) {
    TTF_SetFontSize(f, size);
    ascent = std::max(ascent, TTF_FontAscent(f));
    descent = std::max(descent, -TTF_FontDescent(f));
    skip = std::max(skip, TTF_FontLineSkip(f));
  }
  struct Piece {
    Pixels pixels;
    int x;
    int top;
  };
  std::vector<std::vector<Piece>> drawn(lines.size());
  std::vector<int> line_width(lines.size(), 0);
  const std::string_view script = dominant_script(encode(text, 0, text.size()));
  const bool rtl = style.right_to_left || script == "Arab" || script == "Hebr";
  for (size_t l = 0; l < lines.size(); ++l) {
    for (const Run& r : runs_of(lines[l].first, lines[l].second)) {
      const std::string piece = encode(text, r.from, r.to);
      TTF_Font* f = fonts[static_cast<size_t>(r.font)];
      prepare(f, piece, style, size);
      std::optional<Pixels> p =
          to_pixels(TTF_RenderUTF8_Blended(f, piece.c_str(), sdl_colour(style.color)));
      if (!p) continue;
      const int top = ascent - TTF_FontAscent(f);
      line_width[l] += p->width;
      drawn[l].push_back({std::move(*p), 0, top});
    }
    // Runs follow each other in reading order: leftwards in a right-to-left paragraph.
    int x = rtl ? line_width[l] : 0;
    for (Piece& piece : drawn[l]) {
      if (rtl) x -= piece.pixels.width;
      piece.x = x;
      if (!rtl) x += piece.pixels.width;
    }
  }
  const int width = std::max(1, *std::max_element(line_width.begin(), line_width.end()));
  const int height = std::max(1, static_cast<int>(lines.size() - 1) * skip + ascent + descent);
  Pixels out;
  out.width = width;
  out.height = height;
  out.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  for (size_t l = 0; l < lines.size(); ++l) {
    const int spare = width - line_width[l];
    const int shift = style.align == TextAlign::left    ? 0
                      : style.align == TextAlign::right ? spare
                                                        : spare / 2;
    for (const Piece& piece : drawn[l])
      blit(out, piece.pixels, shift + piece.x, static_cast<int>(l) * skip + piece.top);
  }
  return out;
}

Pixels SdlText::render(std::string_view utf8, const TextStyle& style) {
  if (!ttf_up_ || utf8.empty()) return one_clear_pixel();
  const std::vector<TTF_Font*> fonts = chain(style);
  if (fonts.empty()) return one_clear_pixel();

  const std::string text(utf8);
  const std::u32string code_points = decode(utf8);
  const std::vector<int> font_of = fonts_for(fonts, code_points);
  auto draw = [&](int size) {
    std::optional<Pixels> p = rasterise_runs(fonts, code_points, font_of, style, size);
    if (p) p = crop_to_ink(std::move(*p));
    return p;
  };
  FittedText fitted = fit_text_to_box(style, draw);
  return fitted.pixels ? std::move(fitted.pixels).value() : one_clear_pixel();
}

std::u32string SdlText::missing_glyphs(std::string_view utf8, const TextStyle& style) {
  std::u32string missing;
  if (!ttf_up_) return missing;
  const std::vector<TTF_Font*> fonts = chain(style);
  for (char32_t cp : decode(utf8)) {
    if (needs_no_glyph(cp)) continue;
    const bool found = std::any_of(fonts.begin(), fonts.end(), [cp](TTF_Font* f) {
      return TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
    });
    if (!found && missing.find(cp) == std::u32string::npos) missing.push_back(cp);
  }
  return missing;
}

}  // namespace wk
