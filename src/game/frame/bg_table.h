// Each screen's background picture and the music that belongs to it.
#pragma once

#include <array>
#include <string_view>

namespace wk::game {

enum class ScreenMusic { menu, workshop, unchanged };

struct BackgroundSpec {
  std::string_view screen;  // empty: every other screen
  std::string_view picture;
  std::string_view cache_name;
  ScreenMusic music;
};

inline constexpr std::string_view bg_presentation = "background/presentation.png";

inline constexpr std::array<BackgroundSpec, 12> background_table{{
    {"rm_menu", "background/master_bg_0_doors.png", "spr_g8_bg_0", ScreenMusic::menu},
    {"rm_parental", bg_presentation, "spr_bg_presentation", ScreenMusic::menu},
    {"rm_8_solid_0", "background/master_bg_2_0.png", "spr_g8_bg_solid_0", ScreenMusic::workshop},
    {"rm_8_solid_1", "background/master_bg_1_1.png", "spr_g8_bg_solid_1", ScreenMusic::workshop},
    {"rm_8_solid_2", "background/master_bg_1_1.png", "spr_g8_bg_solid_1", ScreenMusic::workshop},
    {"rm_8_stuffed_0", "background/master_bg_2_0.png", "spr_g8_bg_2_0", ScreenMusic::workshop},
    {"rm_8_stuffed_2", "background/master_bg_2_0.png", "spr_g8_bg_2_0", ScreenMusic::workshop},
    {"rm_8_stuffed_1", "background/master_bg_2_1.png", "spr_g8_bg_2_1", ScreenMusic::workshop},
    {"rm_8_stuffed_3", "background/master_bg_2_3.png", "spr_g8_bg_2_3", ScreenMusic::workshop},
    {"rm_8_stuffed_4", "background/master_bg_2_4.png", "spr_g8_bg_2_4", ScreenMusic::workshop},
    {"rm_8_solid_packaging", "background/master_bg_2_0.png", "spr_g8_bg_5", ScreenMusic::workshop},
    {"rm_8_stuffed_packaging", "background/master_bg_2_0.png", "spr_g8_bg_5",
     ScreenMusic::workshop},
}};
// Every screen not in the table.
inline constexpr BackgroundSpec background_other{"", bg_presentation, "spr_bg_presentation",
                                                 ScreenMusic::unchanged};

inline constexpr float bg_depth = 2;
inline constexpr int bg_back_key_delay_frames = 20;
// Background pictures are drawn centred on the design area; they are made wide and tall enough
// for the widest (1440) and tallest (800) visible areas.
inline constexpr int bg_width = 1440;
inline constexpr int bg_height = 800;

}  // namespace wk::game
