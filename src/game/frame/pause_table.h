// The pause screen's layout: where its window, buttons and the stage's pause button stand, at
// which depths, with which pictures (their files are in ui_pictures_table.h), and how the paused
// stage's picture is softened.
#pragma once

#include <string_view>

#include "game/frame/ui_pictures_table.h"
#include "game/frame/view_table.h"
#include "platform/geometry.h"

namespace wk::game {

// The pause button of every stage, 70 units in from the design area's top-right corner.
inline constexpr Vec2 pause_button_position{954, 70};
inline constexpr float pause_button_depth = -10;
inline constexpr std::string_view pause_button_cache_name = "spr_btn_pause";

// The pause object stands at the centre of the stage screen; its locker lies one step beneath.
inline constexpr Vec2 pause_position = design_centre;
inline constexpr float pause_depth = -10;
inline constexpr std::string_view pause_window_cache_name = "spr_pause";

struct PauseButtonPlace {
  std::string_view path;
  std::string_view cache_name;
  Vec2 offset;  // from the pause object
};
inline constexpr float pause_buttons_depth = -20;
inline constexpr PauseButtonPlace pause_retry{
    pause_replay_picture.path, "spr_pause_replay", {-100, 110}};
inline constexpr PauseButtonPlace pause_home{pause_home_picture.path, "spr_pause_home", {0, 70}};
inline constexpr PauseButtonPlace pause_play{pause_play_picture.path, "spr_pause_play", {100, 110}};

// The stage behind the window: blurred (radius 2, one sample every 1/game_width of the picture)
// and darkened.
inline constexpr float pause_blur_strength = 2;
inline constexpr float pause_dark_opacity = 0.4f;

}  // namespace wk::game
