// Moving between screens: the cross-fade and the slide frame by frame, the curtain that freezes
// touch while it plays, and the stage lifecycle around it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/frame/end_anim.h"
#include "game/frame/mt_pool.h"
#include "game/frame/navigation.h"
#include "game/frame/stage_control.h"
#include "game/frame/swap_room.h"
#include "game/frame/touch_object.h"
#include "game/screens.h"
#include "platform/pixels.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

// Requests screen changes, steps the game a counted number of frames, and judges the result from
// the renderer's draw records and the objects in the scene. The fixture starts on rm_nav_a and
// registers rm_nav_b as a bare destination. A swap_room object exists while a transition runs, so
// tests loop on it under a frame cap or count it. Frame counts are part of what is checked, so an
// extra or missing step shifts the later expectations of that test.
struct pad : touch_object {
  // Centred on pos: a pad at {300, 300} covers 250 to 350 on both axes, so a press at its position
  // hits the middle.
  std::optional<Rect> touch_box() const override { return Rect{pos.x - 50, pos.y - 50, 100, 100}; }
  void on_press() override { ++presses; }
  int presses = 0;
};

class Navigation : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    open_screen("rm_nav_a", nullptr);
    // The builder only sets up the view, so pictures drawn during a change to this screen come
    // from the transition and not from its contents.
    scene().register_screen(
        {"rm_nav_b", {1024, 575}, [this](Engine& e) { setup_view(e, game->globals); }});
  }
  // Opacity of the new screen in the last frame's composition; -1 when there was none.
  float new_screen_opacity() {
    for (const DrawRecord& r : platform->renderer.last_frame_on(0))
      if (r.name == "<transition new>") return r.opacity;
    // Zero would be ambiguous, because the first frame of a fade really draws the new screen at
    // opacity 0.
    return -1;
  }
  const DrawRecord* window_record(const std::string& name) {
    for (const DrawRecord& r : platform->renderer.last_frame_on(0))
      if (r.name == name) {
        // The record is copied into the fixture, so the returned pointer outlives the renderer's
        // list, but the next call that finds a match overwrites it.
        last_ = r;
        return &last_;
      }
    return nullptr;
  }
  DrawRecord last_;
};

TEST_F(Navigation, CrossFadeShowsTheOldScreenThenFadesTheNewOneInOverTenFrames) {
  frames(1);
  go_to_screen(*game, "rm_nav_b", Transition::fade, Pictures::release);
  EXPECT_EQ(game->globals.room_pre, "rm_nav_a");
  EXPECT_EQ(game->globals.next_room, "rm_nav_b");
  frames(1);
  EXPECT_EQ(scene().current_screen(), "rm_swap");
  frames(1);  // one frame of the unchanged old picture alone, on the transition screen
  EXPECT_EQ(new_screen_opacity(), -1);
  EXPECT_NE(window_record("<transition old>"), nullptr);
  // The scene has already entered the destination while the window still shows only the old
  // picture.
  EXPECT_EQ(scene().current_screen(), "rm_nav_b");
  std::vector<float> seen;
  // The cap of 30 turns a transition that never ends into a failed size check instead of an
  // endless loop.
  while (scene().first<swap_room>() && seen.size() < 30) {
    frames(1);
    seen.push_back(new_screen_opacity());
  }
  ASSERT_EQ(seen.size(), 10u);
  // Opacity follows the frame index, so frame 3 shows 0.3 and the tenth shows 0.9; full opacity
  // comes only with normal presentation.
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(seen[i], 0.1f * i, 1e-4) << i;
  frames(1);
  EXPECT_NE(window_record("<frame>"), nullptr);  // normal presentation again
  EXPECT_TRUE(engine->auto_present());
}

TEST_F(Navigation, TheOldScreenHoldsWhileTheNewScreensPicturesDecodeThenTheFadeRuns) {
  // 8 x 8 pixels at 4 bytes each make 256 bytes, all 255, so the picture is opaque and the later
  // hit at (4, 4) succeeds.
  Pixels px{8, 8, std::vector<std::uint8_t>(256, 255)};
  auto png = encode_png(px);
  ASSERT_TRUE(write_file_atomically(data.path() / "background/big.png",
                                    std::string(png.begin(), png.end())));
  // Declared outside the builder, which fills it by reference when the screen is entered some
  // frames later.
  PictureRef picture;
  scene().register_screen({"rm_nav_pictures", {1024, 575}, [&](Engine& e) {
                             setup_view(e, game->globals);
                             picture =
                                 game->sprites.loadSprite("background/big.png", "spr_big").picture;
                           }});
  frames(1);
  go_to_screen(*game, "rm_nav_pictures", Transition::fade, Pictures::release);
  frames(2);
  ASSERT_EQ(scene().current_screen(), "rm_nav_pictures");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 8);  // known at once from the file's header
  // Starts at 1 because the batch's last frame belongs to the fade loop below: that step makes the
  // picture usable and draws opacity 0.
  for (int i = 1; i < k_picture_batch_frames; ++i) {
    EXPECT_TRUE(picture->pending) << i;
    EXPECT_FALSE(picture->usable()) << i;
    frames(1);
    EXPECT_EQ(new_screen_opacity(), -1) << i;  // the old screen alone meanwhile
  }
  std::vector<float> seen;
  while (scene().first<swap_room>() && seen.size() < 30) {
    frames(1);
    EXPECT_TRUE(picture->usable());
    EXPECT_TRUE(picture->hit_texel(4, 4));
    seen.push_back(new_screen_opacity());
  }
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_NEAR(seen.front(), 0, 1e-4);
  EXPECT_NEAR(seen.back(), 0.9f, 1e-4);
  // A picture still waiting to be decoded must not be recorded as an absent file.
  const auto& missing = game->sprites.missing();
  EXPECT_EQ(std::find(missing.begin(), missing.end(), "background/big.png"), missing.end());
}

TEST_F(Navigation, AChangeWithoutTransitionKeepsTheLastFrameUpUntilThePicturesArrive) {
  Pixels px{8, 8, std::vector<std::uint8_t>(256, 255)};
  auto png = encode_png(px);
  ASSERT_TRUE(write_file_atomically(data.path() / "background/big.png",
                                    std::string(png.begin(), png.end())));
  // Draws a quad that carries little but a name, so the draw records tell which screen's objects
  // drew the frame.
  struct probe : GameObject {
    void on_draw() override {
      Quad q;
      q.debug_name = name;
      engine().platform().renderer.draw_quad(q);
    }
    // A view is enough because the names assigned here are string literals.
    std::string_view name;
  };
  PictureRef picture;
  scene().register_screen({"rm_nav_direct", {1024, 575}, [&](Engine& e) {
                             setup_view(e, game->globals);
                             picture =
                                 game->sprites.loadSprite("background/big.png", "spr_big").picture;
                             scene().create<probe>({0, 0}, 0).name = "<new screen>";
                           }});
  scene().create<probe>({0, 0}, 0).name = "<old screen>";
  frames(1);
  game->change_screen("rm_nav_direct", /*release_pictures=*/true);
  frames(1);  // the change happens at the end of this frame
  const TargetId surface = engine->frame_surface();
  // Searches the engine's frame surface, where the probes draw; the window's own records show just
  // the finished "<frame>".
  auto drawn = [&](const std::string& name) {
    for (const DrawRecord& r : platform->renderer.last_frame_on(surface))
      if (r.name == name) return true;
    return false;
  };
  for (int i = 1; i < k_picture_batch_frames; ++i) {
    frames(1);
    EXPECT_FALSE(drawn("<new screen>")) << i;  // the surface is left as the old screen drew it
    EXPECT_TRUE(picture->pending) << i;
    EXPECT_NE(window_record("<frame>"), nullptr) << i;  // and the window still shows it
  }
  frames(1);
  EXPECT_TRUE(picture->usable());
  EXPECT_TRUE(drawn("<new screen>"));
}

TEST_F(Navigation, SlideMovesTheOldScreenOutToTheLeftOverTwentyFiveFrames) {
  frames(1);
  go_to_screen(*game, "rm_nav_b", Transition::slide, Pictures::release);
  frames(2);
  int frames_on_target = 0;
  // Starts far to the right so that the first comparison passes; after that the picture may stand
  // still but never move back.
  float last_x = 1e9f;
  float strongest_blur = 0;
  while (scene().first<swap_room>() && frames_on_target < 60) {
    frames(1);
    ++frames_on_target;
    const DrawRecord* old_screen = window_record("<transition old>");
    ASSERT_NE(old_screen, nullptr);
    EXPECT_LE(old_screen->position.x, last_x);
    last_x = old_screen->position.x;
  }
  (void)strongest_blur;
  EXPECT_EQ(frames_on_target, 25);
  EXPECT_LT(last_x, -900);  // nearly a whole screen width to the left by the last frame
}

TEST_F(Navigation, ClearingTransitionReleasesPicturesOnTheTransitionScreen) {
  Pixels px{4, 4, std::vector<std::uint8_t>(64, 255)};
  auto png = encode_png(px);
  ASSERT_TRUE(
      write_file_atomically(data.path() / "background/x.png", std::string(png.begin(), png.end())));
  // Holding this reference across the change lets the test read the released flag afterwards.
  PictureRef p = game->sprites.loadSprite("background/x.png", "spr_x").picture;
  go_to_screen(*game, "rm_nav_b", Transition::fade, Pictures::release);
  // One frame reaches only rm_swap, which shows the release happens there and does not wait for
  // rm_nav_b.
  frames(1);
  EXPECT_EQ(scene().current_screen(), "rm_swap");
  EXPECT_TRUE(p->released);
}

TEST_F(Navigation, AChangeAskedForDuringATransitionFollowsIt) {
  go_to_screen(*game, "rm_nav_b", Transition::fade, Pictures::release);
  go_to_screen(*game, "rm_8_solid_0", Transition::fade, Pictures::release);
  go_to_screen(*game, "rm_nav_a", Transition::fade, Pictures::release);  // the newest request wins
  // Later requests wait in the running transition and do not create one of their own.
  EXPECT_EQ(scene().count<swap_room>(), 1u);
  // These frames include the first of the fade's ten, so the next 10 cover the remaining nine with
  // one to spare for the queued change.
  frames(3);
  EXPECT_EQ(scene().current_screen(), "rm_nav_b");
  EXPECT_EQ(scene().count<swap_room>(), 1u);
  frames(10);  // the fade into rm_nav_b ends, the queued change starts
  frames(3);
  EXPECT_EQ(scene().current_screen(), "rm_nav_a");
  frames(12);
  EXPECT_EQ(scene().count<swap_room>(), 0u);
}

TEST_F(Navigation, CurtainFreezesTouchUntilItsAnimationEnds) {
  pad& target = scene().create<pad>({300, 300}, 0);
  open_curtain(*game);
  EXPECT_TRUE(scene().first<mtPool>()->mt_freeze());
  press(0, {300, 300});
  frames(2);
  // Lifting the finger while touch is frozen makes the later press a new one, not the tail of this
  // one.
  release(0, {300, 300});
  frames(2);
  EXPECT_EQ(target.presses, 0);
  // Without its file the curtain keeps the short default time, then opens the screen to touch.
  frames(static_cast<int>(k_fallback_track_seconds * k_frames_per_second));
  EXPECT_FALSE(scene().first<mtPool>()->mt_freeze());
  EXPECT_EQ(scene().count<end_anim>(), 0u);
  // The same finger at the same place now counts, so it was the freeze that blocked the first
  // press.
  press(0, {300, 300});
  frames(1);
  EXPECT_EQ(target.presses, 1);
}

// Adds nothing to the fixture; it groups the stage tests under their own name.
class StageLifecycle : public Navigation {};

TEST_F(StageLifecycle, AStageOpensWithACurtainAndFinishesThroughOneToTheNextStage) {
  go_to_screen(*game, "rm_8_solid_0", Transition::fade, Pictures::release);
  frames(3);
  ASSERT_EQ(scene().current_screen(), "rm_8_solid_0");
  EXPECT_EQ(scene().count<end_anim>(), 1u);  // the opening curtain
  // Long enough to outlast the opening curtain, which would otherwise be mistaken for the closing
  // one counted below.
  frames(40);
  EXPECT_EQ(scene().count<end_anim>(), 0u);
  key(Key::right);  // the desktop shortcut
  frames(1);
  ASSERT_EQ(scene().count<end_anim>(), 1u);
  // The closing curtain carries its destination in rm, and the change follows when the curtain
  // ends.
  EXPECT_EQ(scene().first<end_anim>()->rm, "rm_8_solid_1");
  EXPECT_TRUE(scene().first<mtPool>()->mt_freeze());
  // Pressed while the closing curtain plays; a second finish must neither add a curtain nor skip
  // past rm_8_solid_1.
  key(Key::right);  // finishing twice changes nothing
  frames(40);
  EXPECT_EQ(scene().current_screen(), "rm_8_solid_1");
  EXPECT_EQ(game->globals.room_pre, "rm_8_solid_0");
}

TEST_F(StageLifecycle, RestartFromThePauseHasNoOpeningCurtain) {
  // A previous screen equal to the one being entered is what marks the entry as a restart.
  game->globals.room_pre = "rm_8_stuffed_2";
  change_screen_directly(*game, "rm_8_stuffed_2");
  frames(1);
  EXPECT_EQ(scene().count<end_anim>(), 0u);
  EXPECT_TRUE(scene().first<stage_control>()->restarted());
}

TEST_F(StageLifecycle, ClosingCurtainOnThePauseScreenChangesDirectly) {
  change_screen_directly(*game, "rm_pause");
  frames(1);
  close_curtain(*game, "rm_nav_b");
  frames(40);
  EXPECT_EQ(scene().current_screen(), "rm_nav_b");
  EXPECT_EQ(scene().count<swap_room>(), 0u);
}

TEST_F(StageLifecycle, RightArrowDoesNothingOnPhones) {
  game->globals.os_type = OsKind::android;
  go_to_screen(*game, "rm_8_stuffed_0", Transition::fade, Pictures::release);
  // Lets the fade and the opening curtain finish, so the key is ignored because of the platform
  // and not because the stage is still frozen.
  frames(45);
  key(Key::right);
  // Longer than the 40 frames in which the desktop finish reaches the next stage, so a late change
  // would still be caught.
  frames(60);
  EXPECT_EQ(scene().current_screen(), "rm_8_stuffed_0");
}

}  // namespace
}  // namespace wk::game
