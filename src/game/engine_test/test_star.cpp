/*
 * Drags by the offset between star and finger taken at the press, so the star does not jump to the
 * finger.
 */
#include "game/engine_test/test_star.h"

#include "game/engine_test/engine_test_table.h"
#include "game/game.h"

namespace wk::game::engine_test {

void test_star::on_create() {
  picture = game().sprites.loadSprite(star.path, "spr_test_star").picture;
  mt_prec = true;
  depth = -3;
  track_back_key = true;
}

void test_star::on_press() {
  grab_ = {pos.x - mt_mouse_x, pos.y - mt_mouse_y};
  scale = {1.1f, 1.1f};
}

void test_star::on_step() {
  if (mt_devId_p >= 0) pos = {mt_mouse_x + grab_.x, mt_mouse_y + grab_.y};
  // 360 at 12 a step lasts 30 steps; another back key mid-spin resets the count.
  if (spin_left_ > 0) {
    angle += 12;
    spin_left_ -= 12;
  }
}

void test_star::on_release() {
  scale = {1, 1};
}

void test_star::on_back_key() {
  spin_left_ = 360;
}

}  // namespace wk::game::engine_test
