// The benchmark scene: 300 textured, rotating, scaled, tinted pictures and 20 touch targets.
#pragma once

namespace wk::game {
class Game;
}

namespace wk::game::engine_test {

inline constexpr int bench_drawn_objects = 300;
inline constexpr int bench_touch_objects = 20;

void create_bench_screen(Game& game);

}  // namespace wk::game::engine_test
