// The hall with the two doors: what the menu screen makes on entry.
#pragma once

namespace wk::game {

class Game;

// Makes the hall's parents' button and its controller; when the age gate is waiting to be shown,
// it goes there first (and the menu is made anew on the way back). False when it went there.
bool create_menu(Game& game);

}  // namespace wk::game
