// Where the age gate's parts stand and how the year wheel moves, in design units and frames.
#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"

namespace wk::game {

inline constexpr Vec2 age_window_position{512, 287};
inline constexpr float age_window_depth = -1;
inline constexpr Vec2 age_panel_size{900, 500};
inline constexpr float age_field_half_w = 150;  // the year field's touch box around the centre
inline constexpr float age_field_half_h = 100;
inline constexpr float age_blink_step = 0.2f;
// The explanation is fitted into the panel between its top edge (clear of the privacy link in the
// corner above it) and the year field's upper line.
inline constexpr float age_explanation_dy = -148;
inline constexpr int age_explanation_box_height = 170;
inline constexpr float age_confirm_dy = 140;
inline constexpr Vec2 age_link_offset{20, 20};  // from the visible area's top-left corner
// Dark blue on the links' cream plate (the parents' area's links are the same).
inline constexpr Color age_link_tint = Color::from_rgb8(0x1F, 0x4F, 0xBF);
inline constexpr Color age_grey{0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f, 1};
inline constexpr Color age_black{0, 0, 0, 1};
inline constexpr Color age_field_highlight{1.0f, 0.86f, 0.45f, 1};
inline constexpr Color age_wheel_panel{0.35f, 0.35f, 0.38f, 1};
inline constexpr Color age_wheel_frame{0.93f, 0.93f, 0.95f, 1};

// The wheel.
inline constexpr float age_row_space = 80;
inline constexpr int age_rows_first = 121;  // last row on a first choice (with the empty row)
inline constexpr int age_rows_again = 120;
inline constexpr int age_empty_row = 14;  // "----" on a first choice
inline constexpr float age_wheel_half_w = 90;
inline constexpr float age_wheel_half_h = 100;
inline constexpr float age_wheel_clip_half_h = 90;
inline constexpr float age_wheel_clip_dy = 15;
inline constexpr float age_wheel_fade = 20;
inline constexpr float age_drag_threshold = 10;
inline constexpr float age_max_glide = 90;
inline constexpr float age_wheel_title_dy = -180;
// Cancel and OK stand centred this far left and right of the wheel's centre, each fitted into its
// own box (its touch area too), so that a long word ("Abbrechen") never reaches the other.
inline constexpr float age_wheel_button_dx = 85;
inline constexpr float age_wheel_button_dy = 155;
inline constexpr Vec2 age_wheel_button_box{150, 60};
inline constexpr int age_wheel_label_height = 44;
inline constexpr int age_wheel_button_wait = 5;   // frames before the OK and Cancel take touches
inline constexpr float age_wheel_depth_step = 2;  // the wheel is drawn this much above the window

// Text sizes (pixels) and wrapping widths.
inline constexpr float age_explanation_size = 30;
inline constexpr int age_explanation_width = 840;
inline constexpr float age_confirm_size = 30;
inline constexpr float age_title_size = 60;
inline constexpr float age_button_size = 30;
inline constexpr float age_link_size = 20;
// The link stays one line: a longer name is drawn smaller rather than wrapped.
inline constexpr int age_link_box_height = 30;
inline constexpr int age_short_width = 300;
inline constexpr float age_year_size = 40;

// An adult is older than this.
inline constexpr int age_adult_above = 13;

}  // namespace wk::game

namespace wk::game {

// The gate's two pictures: the year field's highlight and the wheel's frame, drawn by the asset
// kit at these sizes (texels = design units).
struct AgePictureSpec {
  std::string_view path;
  std::string_view cache_name;
  int width;
  int height;
};
inline constexpr AgePictureSpec age_select_picture{"UI/age/spr_age_select.png", "spr_age_select",
                                                   158, 96};
inline constexpr AgePictureSpec age_wheel_frame_picture{"UI/age/spr_age_window.png",
                                                        "spr_age_window", 240, 230};
inline constexpr std::array<AgePictureSpec, 2> age_pictures{
    {age_select_picture, age_wheel_frame_picture}};

}  // namespace wk::game
