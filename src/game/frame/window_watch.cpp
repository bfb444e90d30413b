#include "game/frame/window_watch.h"

#include <vector>

#include "game/frame/btn.h"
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
  // Buttons anchored to a corner of the visible area move with their corner, by as much as it
  // moves (a button on its way somewhere keeps going from where it is).
  std::vector<std::pair<btn*, Vec2>> anchored;
  for (btn* b : scene().all<btn>()) {
    if (b->btn_auto_align)
      anchored.emplace_back(b, anchored_position(globals(), b->start_pos, b->btn_align_type));
  }
  setup_view(engine(), globals());
  for (auto& [b, before] : anchored) {
    const Vec2 after = anchored_position(globals(), b->start_pos, b->btn_align_type);
    b->pos = b->pos + (after - before);
  }
}

}  // namespace wk::game
