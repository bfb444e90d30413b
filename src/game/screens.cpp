/*
 * Maps each screen name to the function that fills the screen, and hands the whole table to the
 * scene. When a registered screen is entered, its callback sets up the view first and then calls
 * the row's function with the row itself, which is how a stage's controller learns the screen that
 * follows it. The start screen is registered apart from the table because it uses another view.
 */
#include "game/screens.h"

#include "game/engine_test/bench_scene.h"
#include "game/engine_test/engine_test_screen.h"
#include "game/frame/btn_pause.h"
#include "game/frame/pause_table.h"
#include "game/frame/view.h"
#include "game/game.h"
#include "game/language/rm_lang_sel.h"
#include "game/menu/menu_screen.h"
#include "game/parents/age_input_window.h"
#include "game/parents/parental_control.h"
#include "game/shelf/toy_shelf.h"
#include "game/start.h"
#include "game/workshop/packaging/g8_pack_control.h"
#include "game/workshop/solid/g8_solid_0_control.h"
#include "game/workshop/solid/g8_solid_1_control.h"
#include "game/workshop/solid/g8_solid_2_control.h"
#include "game/workshop/stuffed/g8_stuf_0_control.h"
#include "game/workshop/stuffed/g8_stuf_1_control.h"
#include "game/workshop/stuffed/g8_stuf_2_control.h"
#include "game/workshop/stuffed/g8_stuf_3_control.h"
#include "game/workshop/stuffed/g8_stuf_4_control.h"

namespace wk::game {

namespace {

// A workshop stage: the pause button and the stage's controller, which stands where its type says
// (outside the visible area unless the stage needs it placed).
template <class Control>
void enter_stage(Game& game, const ScreenRow& row) {
  Scene& scene = game.engine.scene();
  scene.create<btnPause>(pause_button_position, pause_button_depth);
  // next_screen is filled in after create has returned, so the controller's constructor cannot
  // read it yet.
  scene.create<Control>(Control::control_position, Control::control_depth).next_screen = row.next;
}

// Fits a plain create function to the table's signature. The function is a template argument, so
// nothing has to be captured and the result still converts to the row's function pointer.
template <void (*create)(Game&)>
void enter(Game& game, const ScreenRow&) {
  create(game);
}

void nothing(Game&, const ScreenRow&) {}

// The hall, and the child's own toys on its shelf (unless the age gate comes first).
void enter_hall(Game& game, const ScreenRow&) {
  if (create_menu(game)) create_shelf(game);
}

// The stages form two rings: each packaging screen leads back to stage 0 of its own kind. The
// table has static lifetime, which the span and the callbacks below rely on.
constexpr ScreenRow screens[] = {
    {screen_swap, {}, nothing},   // the transition object arrives with the change
    {screen_pause, {}, nothing},  // the pause object arrives with the change
    {screen_language, {}, enter<create_language_screen>},
    {screen_menu, {}, enter_hall},
    {screen_age_input, {}, enter<create_age_input_screen>},
    {screen_parental, {}, enter<create_parental_screen>},
    {"rm_8_solid_0", "rm_8_solid_1", enter_stage<g8_solid_0_control>},
    {"rm_8_solid_1", "rm_8_solid_2", enter_stage<g8_solid_1_control>},
    {"rm_8_solid_2", "rm_8_solid_packaging", enter_stage<g8_solid_2_control>},
    {"rm_8_solid_packaging", "rm_8_solid_0", enter_stage<g8_pack_control>},
    {"rm_8_stuffed_0", "rm_8_stuffed_1", enter_stage<g8_stuf_0_control>},
    {"rm_8_stuffed_1", "rm_8_stuffed_2", enter_stage<g8_stuf_1_control>},
    {"rm_8_stuffed_2", "rm_8_stuffed_3", enter_stage<g8_stuf_2_control>},
    {"rm_8_stuffed_3", "rm_8_stuffed_4", enter_stage<g8_stuf_3_control>},
    {"rm_8_stuffed_4", "rm_8_stuffed_packaging", enter_stage<g8_stuf_4_control>},
    {"rm_8_stuffed_packaging", "rm_8_stuffed_0", enter_stage<g8_pack_control>},
    {screen_engine_test, {}, enter<engine_test::create_screen>},
    {screen_bench, {}, enter<engine_test::create_bench_screen>},
};

}  // namespace

std::span<const ScreenRow> screen_table() {
  return screens;
}

std::string_view next_stage_screen(std::string_view stage) {
  // An unknown name gives the same empty answer as a screen that is not a stage.
  for (const ScreenRow& s : screens)
    if (s.name == stage) return s.next;
  return {};
}

bool is_stage_screen(std::string_view screen) {
  return !next_stage_screen(screen).empty();
}

void register_screens(Game& game) {
  Scene& scene = game.engine.scene();
  scene.register_screen({std::string(screen_start), design_size, [&game](Engine& e) {
                           setup_start_view(e, game.globals);
                           e.scene().create<start>(design_centre, 0);
                         }});
  for (const ScreenRow& row : screens) {
    // The callback keeps references: `row` refers to the table's element, not to a loop copy, and
    // `game` must outlive the scene's use of the callback.
    scene.register_screen({std::string(row.name), design_size, [&game, &row](Engine& e) {
                             setup_view(e, game.globals);
                             row.enter(game, row);
                           }});
  }
}

}  // namespace wk::game
