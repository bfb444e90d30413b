/*
 * Fills the engine's scene with test objects in two variants: a small interactive one that greets,
 * and a silent, crowded one sized by the bench constants. Both take the balls' places from the
 * engine's random generator, which each ball also draws on while it is created, so the layout
 * depends on the generator's state.
 */
#include "game/engine_test/engine_test_screen.h"

#include "game/engine_test/bench_scene.h"
#include "game/engine_test/engine_test_table.h"
#include "game/engine_test/test_backdrop.h"
#include "game/engine_test/test_ball.h"
#include "game/engine_test/test_pinwheel.h"
#include "game/engine_test/test_star.h"
#include "game/engine_test/test_target.h"
#include "game/game.h"

namespace wk::game::engine_test {

void create_screen(Game& game) {
  Scene& scene = game.engine.scene();
  Random& rng = game.engine.random();
  scene.create<test_backdrop>({0, 0}, 1000, true);
  for (int i = 0; i < ball_count; ++i) {
    scene.create_at<test_ball>(
        {static_cast<float>(rng.uniform(100, 924)), static_cast<float>(rng.uniform(80, 400))});
  }
  for (const TargetSpec& t : targets) scene.create<test_target>(t.position, -2, t.color);
  scene.create<test_star>(star_position, -3);
  scene.create<test_pinwheel>(pinwheel_position, -2);
}

void create_bench_screen(Game& game) {
  Scene& scene = game.engine.scene();
  Random& rng = game.engine.random();
  scene.create<test_backdrop>({0, 0}, 1000, false);
  for (int i = 0; i < bench_drawn_objects; ++i) {
    scene.create_at<test_ball>(
        {static_cast<float>(rng.uniform(0, 1024)), static_cast<float>(rng.uniform(0, 575))});
  }
  for (int i = 0; i < bench_touch_objects; ++i) {
    // Integer division makes rows of ten: i = 13 stands at x = 360, y = 350 and takes colour 13 %
    // 3 = 1.
    const TargetSpec& t = targets[i % targets.size()];
    scene.create<test_target>({60.0f + (i % 10) * 100.0f, 200.0f + (i / 10) * 150.0f}, -2, t.color);
  }
}

}  // namespace wk::game::engine_test
