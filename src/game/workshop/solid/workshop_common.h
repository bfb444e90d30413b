// What the solid-toy stages and packaging share: the hint timer's number, the praise line, and
// loading a workshop picture under a cache name of its own.
#pragma once

#include <string_view>

#include "runtime/picture.h"

namespace wk::game {

class Game;

// Every stage controller keeps its hint timer here.
inline constexpr int stage_hint_timer = 10;

// Plays "inspiration_yes_" + a number from 1 to 10, picked at random.
void play_praise(Game& game);

// Loads a picture of the workshop (centred origin), cached as "spr_" + its path under
// "games/rm_8/"; a missing file gives the clearly marked stand-in.
PictureRef workshop_picture(Game& game, std::string_view path);

// The dark tray along the left edge of the visible area, full visible height.
void draw_tray(Game& game, float width, float opacity, float depth, std::string_view name,
               Color colour = k_black);

}  // namespace wk::game
