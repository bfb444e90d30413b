// The rating request: once per run, the first time the parents' area is built, the store is
// asked to show its rating request a moment later. The parents' area's other-games button
// carries the delay in its timer, so leaving the area at once loses the run's request.
#pragma once

namespace wk::game {

class Game;
struct Globals;

// True once per run (while `rate` is set), clearing it: the caller then sets its timer to
// rate_delay_frames and calls request_rating when it fires.
bool take_rating_turn(Globals& g);

// Asks the store for its rating request; nothing comes back.
void request_rating(Game& game);

}  // namespace wk::game
