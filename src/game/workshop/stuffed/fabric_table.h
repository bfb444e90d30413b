// The fabric choice: the fabric roll picture, the eight fabric names the stage offers from, where
// the six rolls and the toy stand, and the stage's timings and voice lines.
#pragma once

#include <array>
#include <string_view>

#include "game/workshop/common/workshop_table.h"
#include "platform/geometry.h"

namespace wk::game {

// Drawn in light grey-white so the roll's tint gives it its colour.
inline constexpr std::string_view cloth_roll_picture = "games/rm_8/cloth/cloth_scroll.png";
inline constexpr std::string_view cloth_roll_cache_name = "spr_cloth_scroll";
inline constexpr PictureSize cloth_roll_size{160, 150};
inline constexpr std::string_view cloth_roll_look =
    "a roll of soft fabric lying on its side, a loose end hanging down in front";

// Every natural fabric of the nine toys; the stage offers the natural one and four of the others.
inline constexpr std::array<std::string_view, 8> fabric_names{"brown",  "yellow", "gray",   "green",
                                                              "orange", "red",    "purple", "pink"};
inline constexpr int rolls_offered = 6;
inline constexpr int fabrics_dropped = 2;  // of the seven other fabrics

// Roll i stands at (roll_x + roll_step * (i mod 3), roll_y + roll_step * (i div 3)).
inline constexpr float roll_x = 100;
inline constexpr float roll_y = 240;
inline constexpr float roll_step = 190;
inline constexpr int rolls_per_row = 3;
inline constexpr float roll_depth = -1;
inline constexpr float roll_fade_step = 0.06f;

inline constexpr Vec2 fabric_toy_position{800, 350};
inline constexpr Vec2 fabric_parrot_position{818, 338};
inline constexpr Vec2 fabric_penguin_position{800, 338};
inline constexpr float fabric_toy_scale = 1.0f;
inline constexpr float fabric_hare_scale = 0.9f;
inline constexpr float fabric_toy_depth = -1;

inline constexpr Vec2 fabric_next_button_position{954, 190};
inline constexpr Vec2 fabric_fairy_position{650, 300};
inline constexpr float fabric_fairy_depth = -2;
inline constexpr float fabric_fairy_below_button = 40;

inline constexpr int fabric_first_hint_frames = 10 * 60;
inline constexpr int fabric_hint_frames = 8 * 60;

inline constexpr std::string_view fabric_line_task = "game_8_mg2_fabric_selection";
inline constexpr std::string_view fabric_line_repeat = "game_8_mg2_fabric_selection_repeat";
inline constexpr std::string_view fabric_line_right = "game_8_mg2_fabric_selection_right";
inline constexpr std::string_view fabric_line_wrong = "game_8_mg2_fabric_selection_wrong";

}  // namespace wk::game
