/*
 * Keeps two running counts of frames under a closed curtain, one for the whole stretch and one
 * restarted whenever a closing line is heard.
 */
#include "app/bot/curtain_watch.h"

#include <algorithm>

#include "game/frame/end_anim.h"
#include "game/frame/fsnd.h"
#include "game/game.h"

namespace wk::bot {

void CurtainWatch::after_frame(game::Game& game) {
  bool holding = false;
  for (game::end_anim* curtain : game.engine.scene().all<game::end_anim>())
    holding = holding || curtain->holding();
  if (!holding) {
    still_ = 0;
    beyond_ = 0;
    return;
  }
  if (game::speaking_closing_line(game) == nullptr) {
    longest_beyond_ = std::max(longest_beyond_, ++beyond_);
  } else {
    beyond_ = 0;
  }
  // Read only on a stretch's first frame, before still_ grows, so later voices do not replace it.
  if (still_ == 0) {
    const game::fsnd* line = game::speaking_voice(game);
    line_ = line ? line->name : std::string();
  }
  if (++still_ > longest_) {
    longest_ = still_;
    longest_line_ = line_;
  }
}

}  // namespace wk::bot
