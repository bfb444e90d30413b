// The common button as a child meets it: the tap sound, the squash and the action nine frames
// later, one button at a time, and where buttons stand on screens of other shapes.
#include <gtest/gtest.h>

#include "game/frame/btn.h"
#include "game/frame/btn_close.h"
#include "game/frame/touch_object.h"
#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/fake_ogg.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

// A button with a 100 x 60 picture that counts its actions and remembers when they ran.
struct test_btn : btn {
  void on_click() override {
    ++clicks;
    clicked_on = engine().frame();
  }
  int clicks = 0;
  std::int64_t clicked_on = -1;
};

struct listener : GameObject {
  void on_operation(int op) override { ops.push_back(op); }
  std::vector<int> ops;
};

class ButtonFixture : public testing::GameFixture {
 protected:
  using GameFixture::GameFixture;
  void SetUp() override {
    GameFixture::SetUp();
    for (const char* name : {"snd_button", "snd_tap_alt"})
      ASSERT_TRUE(
          testing::write_fake_ogg(data.path() / "sounds" / (std::string(name) + ".ogg"), 0.2));
    Pixels px{100, 60, std::vector<std::uint8_t>(100 * 60 * 4, 255)};
    auto png = encode_png(px);
    ASSERT_TRUE(write_file_atomically(data.path() / "UI/test_btn.png",
                                      std::string(png.begin(), png.end())));
    open_screen("rm_buttons", nullptr);
  }
  test_btn& add(Vec2 at, float depth = -3) {
    test_btn& b = scene().create<test_btn>(at, depth);
    b.picture = game->sprites.loadSprite("UI/test_btn.png", "spr_test_btn").picture;
    return b;
  }
  // A finger down and up on `at` within one frame.
  size_t taps_heard(const std::string& sound = "sounds/snd_button.ogg") {
    size_t n = 0;
    for (const std::string& p : platform->audio.played()) n += p == sound;
    return n;
  }
};

class Btn : public ButtonFixture {};

TEST_F(Btn, APressSoundsSquashesToNinetyFivePercentAndActsNineFramesLater) {
  test_btn& b = add({300, 300});
  b.scale = {2, 2};
  tap({300, 300}, 0, 1);
  const std::int64_t pressed_on = engine->frame();
  EXPECT_EQ(taps_heard(), 1u);
  EXPECT_TRUE(b.pressing());
  float smallest = 2;
  while (b.clicks == 0 && engine->frame() < pressed_on + 20) {
    frames(1);
    smallest = std::min(smallest, b.scale.x);
    EXPECT_EQ(b.scale.x, b.scale.y);
  }
  EXPECT_EQ(b.clicked_on - pressed_on, 9);
  EXPECT_NEAR(smallest, 1.9f, 1e-4);  // 95 % of the scale it had when pressed
  EXPECT_NEAR(b.scale.x, 2, 1e-6);    // and back to full size for the action
  EXPECT_FALSE(b.pressing());
  EXPECT_EQ(b.btn_pos, 0);
}

TEST_F(Btn, OnlyOneButtonActsAtATime) {
  test_btn& first = add({300, 300});
  test_btn& second = add({600, 300});
  tap({300, 300}, 0, 1);
  EXPECT_TRUE(btn::any_pressing(scene()));
  frames(2);
  tap({600, 300}, 0, 1);  // during the first one's press: nothing
  tap({300, 300}, 0, 1);  // the pressed one itself: nothing more
  frames(10);
  EXPECT_EQ(first.clicks, 1);
  EXPECT_EQ(second.clicks, 0);
  EXPECT_EQ(taps_heard(), 1u);
  EXPECT_FALSE(btn::any_pressing(scene()));
  tap({600, 300}, 0, 1);  // free again once the press has ended
  frames(10);
  EXPECT_EQ(second.clicks, 1);
  EXPECT_EQ(taps_heard(), 2u);
}

TEST_F(Btn, RemovingTheButtonWhosePressPlaysFreesTheOthers) {
  test_btn& first = add({300, 300});
  test_btn& second = add({600, 300});
  tap({300, 300}, 0, 1);
  first.destroy();
  frames(1);
  tap({600, 300}, 0, 1);
  frames(10);
  EXPECT_EQ(second.clicks, 1);
}

TEST_F(Btn, AButtonSwitchedOffStaysOffAfterAnotherButtonsPress) {
  test_btn& first = add({300, 300});
  test_btn& off = add({600, 300});
  off.mt_enable = false;  // the menu holds its buttons back like this
  tap({300, 300}, 0, 1);
  frames(10);
  EXPECT_FALSE(off.mt_enable);
  tap({600, 300}, 0, 1);
  frames(10);
  EXPECT_EQ(first.clicks, 1);
  EXPECT_EQ(off.clicks, 0);
}

TEST_F(Btn, TheTapSoundFollowsBtnSfx) {
  const struct {
    int sfx;
    size_t button, alt;
  } cases[] = {{1, 1, 0}, {2, 0, 1}, {0, 0, 0}, {7, 0, 0}};
  float x = 100;
  for (const auto& c : cases) {
    const size_t button_before = taps_heard(), alt_before = taps_heard("sounds/snd_tap_alt.ogg");
    test_btn& b = add({x, 300});
    b.btn_sfx = c.sfx;
    tap({x, 300}, 0, 1);
    frames(10);
    EXPECT_EQ(b.clicks, 1) << c.sfx;
    EXPECT_EQ(taps_heard() - button_before, c.button) << c.sfx;
    EXPECT_EQ(taps_heard("sounds/snd_tap_alt.ogg") - alt_before, c.alt) << c.sfx;
    x += 200;
  }
}

TEST_F(Btn, TheCloseButtonRunsItsWindowsOperation) {
  listener& window = scene().create<listener>({0, 0}, 0);
  btn_close& close = scene().create<btn_close>({800, 100}, -11114);
  close.obj = scene().handle_of<Object>(window);
  close.ev = 4;
  frames(1);
  tap({800, 100}, 0, 1);
  frames(8);
  EXPECT_TRUE(window.ops.empty());  // not before its press has played
  frames(1);
  EXPECT_EQ(window.ops, std::vector<int>{4});
  window.destroy();  // a window gone first: the close button's tap is harmless
  tap({800, 100}, 0, 1);
  frames(10);
}

// On a phone wider than the design area the visible area reaches 126.9 units past each side.
class BtnWide : public ButtonFixture {
 protected:
  BtnWide() : ButtonFixture({2400, 1080}) {}
};

TEST_F(BtnWide, ButtonsKeepTheirDistanceFromTheNearestCornerOnEachScreenEntry) {
  const Globals& g = game->globals;
  ASSERT_NEAR(g.view_x, -126.9f, 0.05);
  struct Case {
    Vec2 design, expected;
    bool auto_align;
  };
  const Case cases[] = {
      {{954, 70}, {g.view_x_end - 70, 70}, true},  // top right: the pause button's place
      {{70, 70}, {g.view_x + 70, 70}, true},       // top left
      {{900, 500}, {g.view_x_end - 124, 500}, true},
      {{512, 287.5f}, {512, 287.5f}, true},  // the centre belongs to no corner
      {{954, 70}, {954, 70}, false},
  };
  std::vector<Handle<test_btn>> made;
  open_screen("rm_buttons_2", [&](Game&) {
    for (const Case& c : cases) {
      test_btn& b = add(c.design);
      b.btn_auto_align = c.auto_align;
      made.push_back(scene().handle_of(b));
    }
  });
  for (size_t i = 0; i < made.size(); ++i) {
    ASSERT_NE(made[i].get(), nullptr);
    EXPECT_NEAR(made[i].get()->pos.x, cases[i].expected.x, 0.01) << i;
    EXPECT_NEAR(made[i].get()->pos.y, cases[i].expected.y, 0.01) << i;
  }
}

TEST_F(BtnWide, TheCloseButtonKeepsItsOffsetFromTheVisibleAreasCorner) {
  btn_close& close = scene().create<btn_close>({900, 80}, -11114);
  frames(1);
  EXPECT_NEAR(close.pos.x, game->globals.view_x + 900, 0.01);
  EXPECT_NEAR(close.pos.y, 80, 0.01);
  EXPECT_FALSE(close.btn_auto_align);
}

}  // namespace
}  // namespace wk::game
