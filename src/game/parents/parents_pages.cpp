#include "game/parents/parents_pages.h"

#include <string>

#include "game/game.h"

namespace wk::game {

void open_parents_page(Game& game, ParentsPage page) {
  Platform& platform = game.engine.platform();
  const std::string_view url = page_address(page, platform.device.os());
  platform.extensions.request(open_page_method, {{"url", std::string(url)}});
}

}  // namespace wk::game
