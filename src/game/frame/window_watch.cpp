#include "game/frame/window_watch.h"

#include "game/frame/view.h"
#include "game/game.h"

namespace wk::game {

void window_watch::on_screen_start() {
  last_ = engine().platform().device.window_size();
}

void window_watch::on_step() {
  const Vec2 now = engine().platform().device.window_size();
  if (now == last_) return;
  last_ = now;
  setup_view(engine(), globals());
}

}  // namespace wk::game
