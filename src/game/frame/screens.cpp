/*
 * Ties each screen name to the code that fills that screen on entry. The scene gets one builder
 * per name, which sets up the view first and then runs the screen's create function. The workshop
 * stages share a single create function that picks the controller by the current screen name, so
 * that name must already be the new one when it runs. The stage table also tells which screen
 * follows a stage.
 */
#include "game/frame/screens.h"

#include "game/engine_test/bench_scene.h"
#include "game/engine_test/engine_test_screen.h"
#include "game/frame/btn_pause.h"
#include "game/frame/navigation.h"
#include "game/frame/pause_table.h"
#include "game/frame/stage_control.h"
#include "game/frame/start.h"
#include "game/frame/view.h"
#include "game/game.h"
#include "game/language/rm_lang_sel.h"
#include "game/menu/menu_ch_control.h"
#include "game/parents/age_input_window.h"
#include "game/parents/btn_parental.h"
#include "game/parents/parental_control.h"
#include "game/parents/parents_table.h"
#include "game/workshop/packaging/g8_pack_control.h"
#include "game/workshop/solid/g8_solid_0_control.h"
#include "game/workshop/solid/g8_solid_1_control.h"
#include "game/workshop/solid/g8_solid_2_control.h"
#include "game/workshop/stuffed/g8_stuf_0_control.h"
#include "game/workshop/stuffed/g8_stuf_1_control.h"
#include "game/workshop/stuffed/g8_stuf_2_control.h"
#include "game/workshop/stuffed/g8_stuf_3_control.h"
#include "game/workshop/stuffed/g8_stuf_4_control.h"
#include "game/workshop/stuffed/sewing_table.h"

namespace wk::game {

namespace {

// Where a stage's controller stands: outside the visible area unless the stage needs it placed.
struct ControllerPlace {
  Vec2 position{-500, -500};
  float depth = 0;
};

// A stage not named here, rm_8_stuffed_2 among them, gets the default of (-500, -500) at depth 0.
ControllerPlace controller_place(std::string_view stage) {
  if (stage == "rm_8_stuffed_3") return {{0, 0}, sewing_control_depth};
  if (stage == "rm_8_solid_packaging" || stage == "rm_8_stuffed_packaging")
    return {{-500, -500}, -2};
  return {};
}

void create_stage(Game& game) {
  Scene& scene = game.engine.scene();
  const ControllerPlace place = controller_place(scene.current_screen());
  scene.create<btnPause>(pause_button_position, pause_button_depth);
  const std::string& screen = scene.current_screen();
  if (screen == "rm_8_solid_0") {
    scene.create<g8_solid_0_control>(place.position, place.depth);
  } else if (screen == "rm_8_solid_1") {
    scene.create<g8_solid_1_control>(place.position, place.depth);
  } else if (screen == "rm_8_solid_2") {
    scene.create<g8_solid_2_control>(place.position, place.depth);
  } else if (screen == "rm_8_solid_packaging" || screen == "rm_8_stuffed_packaging") {
    scene.create<g8_pack_control>(place.position, place.depth);
  } else if (screen == "rm_8_stuffed_0") {
    scene.create<g8_stuf_0_control>(place.position, place.depth);
  } else if (screen == "rm_8_stuffed_1") {
    scene.create<g8_stuf_1_control>(place.position, place.depth);
  } else if (screen == "rm_8_stuffed_2") {
    // Only the position comes from controller_place here; the depth it gives for this stage is the
    // unused default 0.
    scene.create<g8_stuf_2_control>(place.position, pattern_control_depth);
  } else if (screen == "rm_8_stuffed_3") {
    scene.create<g8_stuf_3_control>(place.position, place.depth);
  } else if (screen == "rm_8_stuffed_4") {
    scene.create<g8_stuf_4_control>(place.position, place.depth);
  } else {
    // Pattern laying and sewing come later; until then the common lifecycle runs on its own
    // (curtain, sound session, the right-arrow key finishing the stage).
    scene.create<stage_control>(place.position, place.depth);
  }
}

// Gives add something to call, since the registered builder calls its pointer without a null
// check.
void nothing(Game&) {}

void create_menu(Game& game) {
  Globals& g = game.globals;
  // The flag moves to 2 before the change, so the next entry fails this test and builds the menu;
  // left at 1, it would send every entry back to the age screen.
  if (g.show_age_window == 1) {
    // The age gate first; it comes back here directly and the menu is made anew.
    g.show_age_window = 2;
    change_screen_directly(game, screen_age_input);
    return;
  }
  game.engine.scene().create<btnParental>(btn_parental_position, btn_parental_depth);
  game.engine.scene().create<menu_ch_control>({-500, -500}, 0);
}

}  // namespace

// Each packaging screen leads back to its line's first stage, so rm_8_stuffed_4 gives
// rm_8_stuffed_packaging, and that gives rm_8_stuffed_0.
std::string_view next_stage_screen(std::string_view stage) {
  for (const StageScreen& s : stage_screens)
    if (s.name == stage) return s.next;
  return {};
}

bool is_stage_screen(std::string_view screen) {
  // Relies on every table row having a non-empty next; a row without one would not count as a
  // stage.
  return !next_stage_screen(screen).empty();
}

void register_screens(Game& game) {
  Scene& scene = game.engine.scene();
  // The create pointer is captured by value because the parameter is gone when the screen opens;
  // game is held by reference and must outlive the builders.
  auto add = [&](std::string_view name, void (*create)(Game&)) {
    scene.register_screen({std::string(name), {1024, 575}, [&game, create](Engine& e) {
                             setup_view(e, game.globals);
                             create(game);
                           }});
  };
  // Registered apart from add because it uses setup_start_view; its object stands at the centre,
  // 1024 / 2 = 512 and 575 / 2 = 287.5.
  scene.register_screen({std::string(screen_start), {1024, 575}, [&game](Engine& e) {
                           setup_start_view(e, game.globals);
                           e.scene().create<start>({512, 287.5f}, 0);
                         }});
  add(screen_swap, nothing);  // the transition object arrives with the change
  add(screen_language, create_language_screen);
  add(screen_menu, create_menu);
  add(screen_age_input, create_age_input_screen);
  add(screen_parental, create_parental_screen);
  add(screen_pause, nothing);  // the pause object arrives with the change
  // A new table row is registered here without further work, but gets the plain stage_control
  // until create_stage has a branch for it.
  for (const StageScreen& stage : stage_screens) add(stage.name, create_stage);
  add(screen_engine_test, engine_test::create_screen);
  add(screen_bench, engine_test::create_bench_screen);
}

}  // namespace wk::game
