// A small screen that exercises the engine until the game's own screens exist: moving pictures,
// a skeleton, touch targets, a per-pixel draggable star, a sound and a voice line.
#pragma once

namespace wk::game {
class Game;
}

namespace wk::game::engine_test {

void create_screen(Game& game);

}  // namespace wk::game::engine_test
