// Text pictures with SDL_ttf (FreeType and HarfBuzz): fonts come from the data folder, so every
// language's script is shaped properly, including right-to-left ones. A font the data folder does
// not hold is looked for in the system's font folders (an installed game uses the Noto families
// Debian installs instead of copies of its own).
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage.h"
#include "platform/text_raster.h"

typedef struct _TTF_Font TTF_Font;

namespace wk {

// Where Debian's fonts-noto-core (TrueType families) and fonts-noto-cjk (the CJK collections)
// install the fonts the game draws with.
inline constexpr std::array<std::string_view, 2> debian_noto_folders{
    "/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};

class SdlText final : public TextRaster {
 public:
  // `font_folders`: where a font missing from the data folder ("fonts/<file>") is looked for,
  // in order, by its file name.
  explicit SdlText(const Storage& storage, std::vector<std::filesystem::path> font_folders = {});
  ~SdlText() override;
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  Pixels render(std::string_view utf8, const TextStyle& style) override;
  std::u32string missing_glyphs(std::string_view utf8, const TextStyle& style) override;

  // True when SDL_ttf shapes with HarfBuzz (joined Arabic, Indic clusters, right-to-left runs).
  bool shapes_complex_scripts() const { return harfbuzz_; }

  static constexpr const char* k_default_font = "fonts/NotoSans-Bold.ttf";

 private:
  struct Font {
    std::vector<std::uint8_t> bytes;  // FreeType reads the face from here while it is open
    TTF_Font* font = nullptr;
    ~Font();
  };
  // The font at `path`, opened once; nullptr (logged once) when it is missing or unreadable.
  TTF_Font* font(const std::string& path, int face = 0);
  // The bytes of the font at data-relative `path`: the data folder's copy, else the first of the
  // font folders that holds a file of its name. Empty when none has it.
  std::vector<std::uint8_t> font_bytes(const std::string& path) const;
  // The style's font chain, the fonts that open: the main font (or the default one) first.
  std::vector<TTF_Font*> chain(const TextStyle& style);
  std::optional<Pixels> rasterise_runs(const std::vector<TTF_Font*>& fonts,
                                       const std::u32string& text, const std::vector<int>& font_of,
                                       const TextStyle& style, int size);
  // Sets size, style, direction and script on `f` for drawing `text`.
  void prepare(TTF_Font* f, std::string_view text, const TextStyle& style, int size);

  const Storage& storage_;
  std::vector<std::filesystem::path> font_folders_;
  bool ttf_up_ = false;
  bool harfbuzz_ = false;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;  // nullptr = unusable
};

}  // namespace wk
