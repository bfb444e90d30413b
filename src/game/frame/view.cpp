#include "game/frame/view.h"

#include <algorithm>
#include <utility>

#include "game/frame/view_table.h"

namespace wk::game {

bool compute_view(Vec2 window, Globals& g) {
  float width = window.x;
  float height = window.y;
  const bool portrait = width < height;
  if (width < height) std::swap(width, height);  // the game is always landscape
  if (width < 1 || height < 1) return false;
  const float ratio = std::clamp(width / height, min_view_ratio, max_view_ratio);
  if (ratio > ref_width / ref_height) {
    g.game_height = ref_height;
    g.game_width = ratio * ref_height;
    g.view_x = (ref_width - g.game_width) / 2;
    g.view_y = 0;
    g.display_h = height;
    g.display_w = height * ratio;
  } else {
    g.game_width = ref_width;
    g.game_height = ref_width / ratio;
    g.view_y = (ref_height - g.game_height) / 2;
    g.view_x = 0;
    g.display_w = width;
    g.display_h = width / ratio;
  }
  if (portrait) {
    // The game is landscape on a window that stays upright (a desktop window drawn taller than
    // wide): the landscape view shrinks to the window's width, or its edges, and the buttons
    // pinned to them, would fall outside.
    const float fit = std::min(window.x / g.display_w, window.y / g.display_h);
    g.display_w *= fit;
    g.display_h *= fit;
  }
  g.view_x_end = g.view_x + g.game_width;
  g.view_y_end = g.view_y + g.game_height;
  return true;
}

void setup_start_view(Engine& engine, Globals& g) {
  Vec2 window = engine.platform().device.window_size();
  if (window.x < window.y) std::swap(window.x, window.y);
  if (window.x < 1 || window.y < 1) return;
  const float fit = std::min(window.x / ref_width, window.y / ref_height);
  g.game_width = g.view_x_end = ref_width;
  g.game_height = g.view_y_end = ref_height;
  g.view_x = g.view_y = 0;
  g.display_w = ref_width * fit;
  g.display_h = ref_height * fit;
  engine.set_view({{0, 0, ref_width, ref_height}, {g.display_w, g.display_h}});
}

void setup_view(Engine& engine, Globals& g) {
  if (!compute_view(engine.platform().device.window_size(), g)) return;
  engine.set_view({{g.view_x, g.view_y, g.game_width, g.game_height}, {g.display_w, g.display_h}});
}

}  // namespace wk::game
