// What the solid-toy stages and packaging share: the hint timer's number, the praise line, and
// loading a workshop picture under a cache name of its own.
#pragma once

#include <string_view>

#include "game/game_object.h"
#include "runtime/picture.h"

namespace wk::game {

class Game;

// Every stage controller keeps its hint timer here.
inline constexpr int stage_hint_timer = 10;

// Plays "inspiration_yes_" + a number from 1 to 10, picked at random; `operation` of `who`
// runs when it has been heard to its end (at once when it cannot play).
void play_praise(Game& game, Handle<GameObject> who = {}, int operation = -1);

// The praise that closes a stage: the curtain waits until the line has been heard to its end
// and, where the master rejoices along with it, until his joy is over as well.
class ClosingPraise {
 public:
  // Starts the line; its end runs `operation` of `stage`, which then calls heard().
  void start(Game& game, Handle<GameObject> stage, int operation, bool with_joy);
  // Each tells one of the two ends; true once both are there, and only that once.
  bool heard();
  bool joy_over();
  bool started() const { return started_; }

 private:
  bool ready();
  bool started_ = false;
  bool heard_ = false;
  bool joy_over_ = false;
  bool done_ = false;
};

// Loads a picture of the workshop (centred origin), cached as "spr_" + its path under
// "games/rm_8/"; a missing file gives the clearly marked stand-in.
PictureRef workshop_picture(Game& game, std::string_view path);

// The dark tray along the left edge of the visible area, full visible height.
void draw_tray(Game& game, float width, float opacity, float depth, std::string_view name,
               Color colour = k_black);

}  // namespace wk::game
