// The names of the screens that the game's code opens by name. The stages and the screens they
// lead to are listed once, with how each screen is entered, in the screen table (game/screens.h).
#pragma once

#include <string_view>

namespace wk::game {

inline constexpr std::string_view screen_start = "rm_start";
inline constexpr std::string_view screen_swap = "rm_swap";
inline constexpr std::string_view screen_language = "rm_langSel";
inline constexpr std::string_view screen_menu = "rm_menu";
inline constexpr std::string_view screen_age_input = "rm_age_input";
inline constexpr std::string_view screen_parental = "rm_parental";
inline constexpr std::string_view screen_pause = "rm_pause";
inline constexpr std::string_view screen_engine_test = "rm_engine_test";
inline constexpr std::string_view screen_bench = "rm_bench_scene";

}  // namespace wk::game
