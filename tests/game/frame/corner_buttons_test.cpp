// The corner buttons a child or a grown-up must find stay inside the window whatever its shape,
// and follow the window's corners when it is resized in the middle of a screen.
#include <gtest/gtest.h>

#include "game/frame/btn.h"
#include "game/frame/btn_pause.h"
#include "game/frame/navigation.h"
#include "game/frame/pause_table.h"
#include "game/menu/btn_parental.h"
#include "game/parents/captcha.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

// The button's middle and a finger's width round it, in window pixels, lie inside the window.
void expect_inside(const Engine& engine, Vec2 design, Vec2 window, const char* what) {
  for (const Vec2 corner : {Vec2{-40, -40}, Vec2{40, 40}}) {
    const Vec2 at = engine.view_to_window(design + corner);
    EXPECT_GE(at.x, 0) << what << " at window " << window.x << "x" << window.y;
    EXPECT_GE(at.y, 0) << what << " at window " << window.x << "x" << window.y;
    EXPECT_LE(at.x, window.x) << what << " at window " << window.x << "x" << window.y;
    EXPECT_LE(at.y, window.y) << what << " at window " << window.x << "x" << window.y;
  }
}

class ParentsButton : public testing::GameFixture, public ::testing::WithParamInterface<Vec2> {
 protected:
  ParentsButton() : GameFixture(GetParam()) {}
};

TEST_P(ParentsButton, StandsInsideTheWindowAndATapThereOpensTheGate) {
  game->globals.current_mod = "en";
  game->globals.setting["intro_enable"] = 0;
  change_screen_directly(*game, "rm_menu");
  frames(1);
  const btnParental* button = scene().first<btnParental>();
  ASSERT_NE(button, nullptr);
  expect_inside(*engine, button->pos, GetParam(), "the parents' button");
  press(0, button->pos);
  frames(1);
  release(0, button->pos);
  frames(10);
  EXPECT_NE(scene().first<captcha>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, ParentsButton,
                         ::testing::Values(Vec2{1024, 575}, Vec2{700, 900}, Vec2{1080, 1920},
                                           Vec2{1000, 1000}, Vec2{3000, 1000}, Vec2{640, 360}));

class ResizedStage : public testing::GameFixture {};

TEST_F(ResizedStage, ThePauseButtonFollowsTheWindowsCornerAndStillPauses) {
  constexpr const char* k_stage = "rm_8_solid_1";
  game->globals.room_pre = k_stage;  // a restart: no opening curtain
  change_screen_directly(*game, k_stage);
  frames(1);
  ASSERT_EQ(scene().current_screen(), k_stage);
  for (const Vec2 window : {Vec2{700, 900}, Vec2{2400, 1080}, Vec2{2048, 1536}}) {
    platform->set_window_size(window);
    frames(1);
    const btnPause* button = scene().first<btnPause>();
    ASSERT_NE(button, nullptr);
    const Vec2 corner =
        anchored_position(game->globals, pause_button_position, btn_align_nearest_corner);
    EXPECT_NEAR(button->pos.x, corner.x, 0.01) << window.x << "x" << window.y;
    EXPECT_NEAR(button->pos.y, corner.y, 0.01) << window.x << "x" << window.y;
    // 70 units in from the visible area's top-right corner.
    EXPECT_NEAR(game->globals.view_x_end - button->pos.x, 70, 0.01);
    EXPECT_NEAR(button->pos.y - game->globals.view_y, 70, 0.01);
    expect_inside(*engine, button->pos, window, "the pause button");
  }
  const Vec2 at = scene().first<btnPause>()->pos;
  press(0, at);
  release(0, at);
  frames(10);
  EXPECT_EQ(scene().current_screen(), "rm_pause");
}

}  // namespace
}  // namespace wk::game
