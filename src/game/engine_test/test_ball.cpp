/*
 * Draws a ball's speed, spin, pulse phase, tint and depth at random once, then moves it by fixed
 * amounts per step, not scaled by elapsed time.
 */
#include "game/engine_test/test_ball.h"

#include <cmath>

#include "game/engine_test/engine_test_table.h"
#include "game/game.h"

namespace wk::game::engine_test {

void test_ball::on_create() {
  Random& rng = engine().random();
  picture = game().sprites.loadSprite(ball.path, "spr_test_ball").picture;
  speed_ = {static_cast<float>(rng.uniform(-3, 3)), static_cast<float>(rng.uniform(-2, 2))};
  spin_ = static_cast<float>(rng.uniform(-4, 4));
  phase_ = static_cast<float>(rng.uniform(0, 6.28));
  tint = Color::from_rgb8(rng.range(120, 255), rng.range(120, 255), rng.range(120, 255));
  depth = static_cast<float>(rng.range(10, 90));
}

void test_ball::on_step() {
  const Globals& g = globals();
  pos = pos + speed_;
  if (pos.x < g.view_x || pos.x > g.view_x_end) speed_.x = -speed_.x;
  if (pos.y < g.view_y || pos.y > g.view_y_end) speed_.y = -speed_.y;
  angle += spin_;
  phase_ += 0.05f;
  // The scale swings between 0.55 and 1.05; at 0.05 radians a step, one pulse takes about 126
  // steps.
  const float s = 0.8f + 0.25f * std::sin(phase_);
  scale = {s, s};
}

}  // namespace wk::game::engine_test
