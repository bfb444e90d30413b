/*
 * Loops one track and swaps to a single run of another on a tap; the end of that run brings the
 * loop back.
 */
#include "game/engine_test/test_pinwheel.h"

#include "game/engine_test/engine_test_table.h"
#include "game/game.h"

namespace wk::game::engine_test {

void test_pinwheel::on_create() {
  Sprite sprite = game().sprites.loadSprite(pinwheel_path, "spr_test_pinwheel");
  skeleton = std::make_unique<SkeletonInstance>(sprite.skeleton);
  skeleton->set_track(pinwheel_spin, true);
  depth = -2;
}

void test_pinwheel::on_release_over() {
  // A tap during a pop is ignored, so it cannot restart the track.
  if (skeleton && skeleton->track() != pinwheel_pop) skeleton->set_track(pinwheel_pop, false);
}

void test_pinwheel::on_animation_end(std::string_view track) {
  if (track != pinwheel_pop) return;
  ++pops;
  skeleton->set_track(pinwheel_spin, true);
}

}  // namespace wk::game::engine_test
