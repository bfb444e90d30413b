// Moving between screens: through the transition screen with a cross-fade or a slide, or
// directly (into and out of the pause and the age gate).
#pragma once

#include <string_view>

#include "game/frame/navigation_table.h"

namespace wk::game {

class Game;

// Changes to `target` through the transition screen, fading or sliding, releasing the loaded
// pictures on the way or keeping them. A change asked for while another transition runs waits for
// it to finish (the newest such request wins), so two transitions never run at once.
void go_to_screen(Game& game, std::string_view target, Transition transition, Pictures pictures);

// Whether a transition is under way (the pause button refuses to open during one).
bool transition_running(Game& game);

// Replaces the current screen at the end of the frame, without a transition. `preserve` keeps
// the current screen's objects as they are (the pause).
void change_screen_directly(Game& game, std::string_view target, bool preserve = false);

}  // namespace wk::game
