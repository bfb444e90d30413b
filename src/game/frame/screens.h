// Every screen of the game by name, and what each one makes on entry.
#pragma once

#include <string_view>

namespace wk::game {

class Game;

inline constexpr std::string_view screen_start = "rm_start";
inline constexpr std::string_view screen_swap = "rm_swap";
inline constexpr std::string_view screen_language = "rm_langSel";
inline constexpr std::string_view screen_menu = "rm_menu";
inline constexpr std::string_view screen_age_input = "rm_age_input";
inline constexpr std::string_view screen_parental = "rm_parental";
inline constexpr std::string_view screen_pause = "rm_pause";
inline constexpr std::string_view screen_engine_test = "rm_engine_test";
inline constexpr std::string_view screen_bench = "rm_bench_scene";

// A workshop stage screen and the screen its finishing curtain leads to.
struct StageScreen {
  std::string_view name;
  std::string_view next;
};

inline constexpr StageScreen stage_screens[] = {
    {"rm_8_solid_0", "rm_8_solid_1"},
    {"rm_8_solid_1", "rm_8_solid_2"},
    {"rm_8_solid_2", "rm_8_solid_packaging"},
    {"rm_8_solid_packaging", "rm_8_solid_0"},
    {"rm_8_stuffed_0", "rm_8_stuffed_1"},
    {"rm_8_stuffed_1", "rm_8_stuffed_2"},
    {"rm_8_stuffed_2", "rm_8_stuffed_3"},
    {"rm_8_stuffed_3", "rm_8_stuffed_4"},
    {"rm_8_stuffed_4", "rm_8_stuffed_packaging"},
    {"rm_8_stuffed_packaging", "rm_8_stuffed_0"},
};

// The stage's next screen, or empty for a screen that is not a stage.
std::string_view next_stage_screen(std::string_view stage);
bool is_stage_screen(std::string_view screen);

// Registers every screen with the scene.
void register_screens(Game& game);

}  // namespace wk::game
