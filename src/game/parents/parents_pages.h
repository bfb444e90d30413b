// Opening the parents' area's pages (the policies, the developer's store page) outside the game,
// through the platform's page service; the game stays where it is.
#pragma once

#include "game/parents/parents_table.h"

namespace wk::game {

class Game;

// Sends one "open_page" request with the page's address for the system the game runs on.
void open_parents_page(Game& game, ParentsPage page);

}  // namespace wk::game
