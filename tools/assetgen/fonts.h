// The game's fonts, copied from the Debian Noto packages into the data folder's fonts/.
#pragma once

#include <array>
#include <string_view>

#include "build_context.h"

namespace wk::assetgen {

inline constexpr std::string_view noto_folder = "/usr/share/fonts/truetype/noto";
inline constexpr std::string_view noto_cjk_folder = "/usr/share/fonts/opentype/noto";

// One line per font file; add a script's Noto family here when a language needs it.
inline constexpr std::array<std::string_view, 10> game_fonts{{
    "NotoSans-Regular.ttf",
    "NotoSans-Bold.ttf",
    "NotoSansArabic-Regular.ttf",
    "NotoSansArabic-Bold.ttf",
    "NotoSansHebrew-Regular.ttf",
    "NotoSansHebrew-Bold.ttf",
    "NotoSansDevanagari-Regular.ttf",
    "NotoSansDevanagari-Bold.ttf",
    "NotoSansThai-Regular.ttf",
    "NotoSansThai-Bold.ttf",
}};
// Chinese, Japanese and Korean share one collection file (faces 0 Japanese, 1 Korean, 2 Chinese).
inline constexpr std::array<std::string_view, 2> game_cjk_fonts{{
    "NotoSansCJK-Regular.ttc",
    "NotoSansCJK-Bold.ttc",
}};

// Copies one font (from `source_folder`) to fonts/<file>. False with one error line if it is
// missing.
bool copy_font(BuildContext& build, std::string_view file,
               std::string_view source_folder = noto_folder);

}  // namespace wk::assetgen
