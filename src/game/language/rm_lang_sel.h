// What the language screen rm_langSel creates on entry.
#pragma once

namespace wk::game {

class Game;

// The controller, and the back button unless no language is chosen yet or the chosen
// language's pack must be fetched again.
void create_language_screen(Game& game);

}  // namespace wk::game
