/*
 * Shrinks, darkens and sounds on a press, restores its look on release, and counts a tap only when
 * the release is over it.
 */
#include "game/engine_test/test_target.h"

#include "game/engine_test/engine_test_table.h"
#include "game/game.h"

namespace wk::game::engine_test {

void test_target::on_create() {
  picture = game().sprites.loadSprite(target.path, "spr_test_target").picture;
  tint = color_;
  depth = -2;
}

void test_target::on_press() {
  scale = {0.92f, 0.92f};
  // Computed from color_, not the current tint, so presses never darken cumulatively.
  tint = {color_.r * 0.8f, color_.g * 0.8f, color_.b * 0.8f, 1};
  engine().platform().audio.play(std::string(tap_sound), {.priority = 1});
}

void test_target::on_release_over() {
  ++taps;
}

void test_target::on_release() {
  scale = {1, 1};
  tint = color_;
}

}  // namespace wk::game::engine_test
