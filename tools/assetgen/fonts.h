// The game's fonts, copied from the Debian Noto packages into the data folder's fonts/.
#pragma once

#include <array>
#include <string_view>

#include "build_context.h"

namespace wk::assetgen {

inline constexpr std::string_view noto_folder = "/usr/share/fonts/truetype/noto";

// One line per font file; add a script's Noto family here when a language needs it.
inline constexpr std::array<std::string_view, 2> game_fonts{{
    "NotoSans-Regular.ttf",
    "NotoSans-Bold.ttf",
}};

// Copies one font (from `source_folder`) to fonts/<file>. False with one error line if it is
// missing.
bool copy_font(BuildContext& build, std::string_view file,
               std::string_view source_folder = noto_folder);

}  // namespace wk::assetgen
