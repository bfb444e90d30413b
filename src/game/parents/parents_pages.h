// Opening the parents' area's pages through the platform's page service; the game stays where it
// is. The policies are pages of the game's own in the parent's language; the page of other games
// is the one address outside the game, given when the game is built.
#pragma once

#include <string>
#include <string_view>

#include "game/parents/parents_table.h"

namespace wk::game {

class Game;

// The address of the developer's page of other games; empty when the game has none.
std::string_view other_games_address(const Game& game);

// Sends one "open_page" request: {"page": "pages/privacy_de.html"} for a policy in the current
// language, {"url": ...} for the page of other games. Nothing (with a log line) for a page
// without an address.
void open_parents_page(Game& game, ParentsPage page);

}  // namespace wk::game
