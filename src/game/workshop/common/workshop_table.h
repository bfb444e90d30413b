// What both workshops draw alike: the size type of their pictures, the work table the toys stand
// on and the next-stage button.
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace wk::game {

// The size a picture is drawn at, in texels (design units at scale 1). The asset kit draws each
// picture at exactly this size, so a place on the toy and its picture always agree.
struct PictureSize {
  int w = 0;
  int h = 0;
};

// The work table (its picture changes per stage).
inline constexpr std::string_view table_default_picture = "games/rm_8/spr_table_2.png";
inline constexpr PictureSize table_size{720, 240};
inline constexpr float table_depth = -2;

// The next-stage button of painting and of the fabric choice.
inline constexpr std::string_view next_button_picture = "games/rm_8/spr_btn_next_lvl.png";
inline constexpr std::string_view next_button_cache_name = "spr_btn_next_lvl";
inline constexpr PictureSize next_button_size{110, 110};
inline constexpr Vec2 next_button_position{954, 190};
inline constexpr float next_button_depth = -10;
inline constexpr float next_button_fade_step = 0.06f;

}  // namespace wk::game
