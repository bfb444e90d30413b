// Every screen of the game in one table: its name, the screen its finishing curtain leads to (for
// the workshop stages) and what it makes on entry.
#pragma once

#include <span>
#include <string_view>

#include "game/frame/screen_names.h"

namespace wk::game {

class Game;

struct ScreenRow {
  std::string_view name;
  std::string_view next;  // the stage's next screen; empty for a screen that is not a stage
  void (*enter)(Game&, const ScreenRow&);  // what the screen makes on entry
};

// Every screen but the start screen, which sets up the view of its own.
std::span<const ScreenRow> screen_table();

// The stage's next screen, or empty for a screen that is not a stage.
std::string_view next_stage_screen(std::string_view stage);
bool is_stage_screen(std::string_view screen);

// Registers every screen with the scene.
void register_screens(Game& game);

}  // namespace wk::game
