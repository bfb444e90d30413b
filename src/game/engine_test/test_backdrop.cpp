/*
 * Shows a picture centred on the design area and streams a voice line at screen start, unless
 * built without the greeting or the scene is restoring.
 */
#include "game/engine_test/test_backdrop.h"

#include "game/engine_test/engine_test_table.h"
#include "game/frame/view_table.h"
#include "game/game.h"

namespace wk::game::engine_test {

void test_backdrop::on_create() {
  picture = game().sprites.loadSprite(background.path, "spr_test_bg").picture;
  pos = design_centre;
}

void test_backdrop::on_screen_start() {
  if (greet_ && !scene().restoring()) {
    engine().platform().audio.play(std::string(hello_voice), {.stream = true});
  }
}

}  // namespace wk::game::engine_test
