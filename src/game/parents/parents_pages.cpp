/*
 * Turns a choice of page into one request to the platform: the other games go out as a url, a
 * policy as a page path picked by current_mod.
 */
#include "game/parents/parents_pages.h"

#include "game/game.h"
#include "game/parents/policy_pages_table.h"
#include "platform/log.h"

#ifndef WORKSHOP_OTHER_GAMES_URL
#define WORKSHOP_OTHER_GAMES_URL ""
#endif

namespace wk::game {

std::string_view other_games_address(const Game& game) {
  const std::optional<std::string>& given = game.options().other_games_url;
  // An address in the options wins over the built-in one. The view may point into those options,
  // so it must not outlive them.
  return given ? std::string_view(*given) : std::string_view(WORKSHOP_OTHER_GAMES_URL);
}

void open_parents_page(Game& game, ParentsPage page) {
  Extensions& extensions = game.engine.platform().extensions;
  if (page == ParentsPage::other_games) {
    const std::string_view address = other_games_address(game);
    if (address.empty()) {
      log(LogLevel::warning, "no address for the page of other games; nothing opened");
      return;
    }
    extensions.request(open_page_method, {{"url", std::string(address)}});
    return;
  }
  // Whatever is not the privacy policy becomes the terms here, so a new ParentsPage value needs
  // its own branch.
  const PolicyPage policy =
      page == ParentsPage::privacy_policy ? PolicyPage::privacy : PolicyPage::terms;
  extensions.request(open_page_method,
                     {{"page", policy_page_path(policy, game.globals.current_mod)}});
}

}  // namespace wk::game
