// Touch dispatch as a child's fingers produce it: presses, taps, slides, several fingers, the
// back key, and the freeze that curtains put on the screen.
#include <gtest/gtest.h>

#include "game/frame/mt_pool.h"
#include "game/frame/touch_object.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

// A square touch target that writes down what it was told.
struct pad : touch_object {
  explicit pad(float half_size) : half(half_size) {}
  std::optional<Rect> touch_box() const override {
    return Rect{pos.x - half, pos.y - half, 2 * half, 2 * half};
  }
  void on_press() override { ++presses; }
  void on_release_over() override { ++taps; }
  void on_release() override { ++releases; }
  void on_global_press() override { ++global_presses; }
  void on_back_key() override { ++back_keys; }
  float half;
  int presses = 0, taps = 0, releases = 0, global_presses = 0, back_keys = 0;
};

class TouchDispatch : public testing::GameFixture {
 protected:
  pad& add(Vec2 at, float depth, float half = 50) { return scene().create<pad>(at, depth, half); }
  mtPool& pool() { return *scene().first<mtPool>(); }
  void SetUp() override {
    GameFixture::SetUp();
    open_screen("rm_touch_test", nullptr);
  }
};

TEST_F(TouchDispatch, TapOnATargetPressesThenReleasesOverIt) {
  pad& p = add({300, 300}, 0);
  press(0, {300, 300});
  frames(1);
  EXPECT_EQ(p.presses, 1);
  EXPECT_EQ(p.mt_devId_p, 0);
  EXPECT_TRUE(p.mt_over);
  release(0, {305, 302});
  frames(1);
  EXPECT_EQ(p.taps, 1);
  EXPECT_EQ(p.releases, 1);
  EXPECT_EQ(p.mt_devId_p, -1);
}

TEST_F(TouchDispatch, TwoFingersInOneFrameOnTwoTargetsPressOnlyTheTopmost) {
  pad& below = add({200, 300}, 0);
  pad& above = add({600, 300}, -5);
  press(0, {200, 300});
  press(1, {600, 300});
  frames(1);
  EXPECT_EQ(below.presses, 0);
  EXPECT_EQ(above.presses, 1);
  EXPECT_EQ(above.mt_devId_p, 1);
}

TEST_F(TouchDispatch, OverlappingTargetsGiveThePressToTheSmallerDepth) {
  pad& under = add({300, 300}, 2);
  pad& over = add({320, 300}, 1);
  press(0, {310, 300});
  frames(1);
  EXPECT_EQ(under.presses, 0);
  EXPECT_EQ(over.presses, 1);
}

TEST_F(TouchDispatch, SlidingOffAndLiftingElsewhereIsAReleaseButNotATap) {
  pad& p = add({300, 300}, 0);
  press(0, {300, 300});
  frames(1);
  move(0, {700, 300});
  frames(1);
  EXPECT_FALSE(p.mt_over);
  EXPECT_NEAR(p.mt_mouse_x, 700, 0.01);
  EXPECT_NEAR(p.mt_mouse_xprev, 300, 0.01);
  release(0, {700, 300});
  frames(1);
  EXPECT_EQ(p.taps, 0);
  EXPECT_EQ(p.releases, 1);
}

TEST_F(TouchDispatch, SwitchedOffWhileHeldHearsNoRelease) {
  pad& p = add({300, 300}, 0);
  press(0, {300, 300});
  frames(1);
  p.mt_enable = false;
  release(0, {300, 300});
  frames(1);
  EXPECT_EQ(p.releases, 0);
  EXPECT_EQ(p.taps, 0);
}

TEST_F(TouchDispatch, FreezeSilencesEverythingAndKeepsTheHold) {
  pad& p = add({300, 300}, 0);
  press(0, {300, 300});
  frames(1);
  pool().hold_freeze(p);
  release(0, {300, 300});
  press(1, {300, 300});
  key(Key::back);
  frames(2);
  EXPECT_EQ(p.releases, 0);
  EXPECT_EQ(p.presses, 1);
  EXPECT_EQ(p.mt_devId_p, 0);  // still held by the finger that lifted during the freeze
  pool().release_freeze(p);
  release(1, {300, 300});
  press(0, {900, 100});
  frames(1);
  release(0, {300, 300});
  frames(1);
  EXPECT_EQ(p.releases, 1);  // the next lifting of finger 0 is reported
  EXPECT_EQ(p.back_keys, 0);
}

// Touch stays frozen while any holder holds it and comes back when the last lets go, also when
// a holder goes without letting go (removed, or leaving with its screen).
TEST_F(TouchDispatch, FreezeLastsWhileAnyHolderIsThere) {
  pad& a = add({800, 100}, 0);
  pad& b = add({800, 200}, 0);
  pool().hold_freeze(a);
  pool().hold_freeze(b);
  pool().hold_freeze(a);  // holding twice is holding once
  pool().release_freeze(a);
  EXPECT_TRUE(pool().mt_freeze());
  b.destroy();
  EXPECT_FALSE(pool().mt_freeze());
  pool().hold_freeze(a);
  scene().request_screen(scene().current_screen());  // a goes with the screen it was on
  frames(1);
  EXPECT_FALSE(pool().mt_freeze());
  pad& p = add({300, 300}, 0);
  press(0, {300, 300});
  frames(1);
  release(0, {300, 300});
  frames(1);
  EXPECT_EQ(p.taps, 1);
}

TEST_F(TouchDispatch, APressAndReleaseWithinOneFrameIsAWholeTap) {
  pad& p = add({300, 300}, 0);
  press(0, {300, 300});
  release(0, {300, 300});
  frames(1);
  EXPECT_EQ(p.presses, 1);
  EXPECT_EQ(p.taps, 1);
  EXPECT_EQ(p.mt_devId_p, -1);
}

TEST_F(TouchDispatch, GlobalObjectsHearEveryFingerAnywhere) {
  pad& listener = add({-400, -400}, 0, 1);
  listener.mt_global = true;
  press(2, {800, 500});
  frames(1);
  EXPECT_EQ(listener.global_presses, 1);
  EXPECT_EQ(listener.mt_globalDevId, 2);
  EXPECT_NEAR(listener.mt_mouse_x, 800, 0.01);
  release(2, {810, 500});
  frames(1);
  EXPECT_EQ(listener.releases, 1);
  EXPECT_EQ(listener.presses, 0);
}

TEST_F(TouchDispatch, BackKeyGoesToTheSmallestDepthOneFrameLaterAndOnlyOnce) {
  pad& pause_button = add({954, 70}, -10);
  pad& dialog = add({512, 287}, -11113);
  pad& hidden = add({100, 100}, 99999);
  for (pad* p : {&pause_button, &dialog, &hidden}) p->track_back_key = true;
  key(Key::back);
  frames(1);
  EXPECT_EQ(dialog.back_keys, 0);  // delivered one frame later
  key(Key::back);                  // pressed again while the first is pending: lost
  frames(1);
  EXPECT_EQ(dialog.back_keys, 1);
  frames(3);
  EXPECT_EQ(dialog.back_keys, 1);
  EXPECT_EQ(pause_button.back_keys, 0);
  EXPECT_EQ(hidden.back_keys, 0);

  dialog.track_back_key = false;  // the dialog closes: the pause button is next in line
  key(Key::back);
  frames(2);
  EXPECT_EQ(pause_button.back_keys, 1);
}

TEST_F(TouchDispatch, BackKeyTargetRemovedBeforeDeliveryIsSkippedSafely) {
  pad& p = add({512, 287}, -5);
  p.track_back_key = true;
  key(Key::back);
  frames(1);
  p.destroy();
  frames(2);
  SUCCEED();
}

TEST_F(TouchDispatch, ATargetThatRemovesItselfOnPressIsNotToldMore) {
  struct vanishing : pad {
    using pad::pad;
    void on_press() override {
      pad::on_press();
      destroy();
    }
  };
  scene().create<vanishing>({300, 300}, 0, 50.0f);
  press(0, {300, 300});
  release(0, {300, 300});
  frames(2);
  EXPECT_EQ(scene().count<vanishing>(), 0u);
}

TEST_F(TouchDispatch, PreciseTargetsAreHitOnTheirPixelsOnly) {
  // A 20x20 picture whose left half is transparent.
  Pixels px{20, 20, std::vector<std::uint8_t>(20 * 20 * 4, 0)};
  for (int y = 0; y < 20; ++y)
    for (int x = 10; x < 20; ++x) px.rgba[(y * 20 + x) * 4 + 3] = 255;
  struct shaped : touch_object {
    void on_press() override { ++presses; }
    int presses = 0;
  };
  shaped& s = scene().create<shaped>({500, 300}, 0);
  s.picture = engine->pictures().from_pixels(px, "half");
  s.scale = {4, 4};  // 80 x 80 on screen, centred at (500, 300)
  s.mt_prec = true;
  press(0, {480, 300});  // left half: transparent
  frames(1);
  release(0, {480, 300});
  frames(1);
  EXPECT_EQ(s.presses, 0);
  press(0, {520, 300});
  frames(1);
  EXPECT_EQ(s.presses, 1);
}

// Overlapping targets: the finger goes to what is drawn on top at that point, and the scene's
// drawing order agrees with the choice. Each target is a 100 x 100 picture centred where it
// stands; "half" ones are transparent on their left half.
struct StackCase {
  const char* name;
  struct Target {
    Vec2 at;
    float depth;
    bool half_clear = false;  // left half transparent
    bool precise = false;     // hit on pixels (mt_prec)
    bool enabled = true;
  };
  std::vector<Target> targets;  // in the order they are made
  Vec2 finger;
  int expected;  // index of the target pressed, -1 for none
  friend void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }
};

class TouchStacking : public TouchDispatch, public ::testing::WithParamInterface<StackCase> {};

struct picture_target : touch_object {
  void on_press() override { ++presses; }
  int presses = 0;
};

TEST_P(TouchStacking, TheTargetDrawnOnTopAtTheFingerIsPressed) {
  const StackCase& c = GetParam();
  auto make_pixels = [](bool half_clear) {
    Pixels px{20, 20, std::vector<std::uint8_t>(20 * 20 * 4, 255)};
    if (half_clear)
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x) px.rgba[(y * 20 + x) * 4 + 3] = 0;
    return px;
  };
  std::vector<picture_target*> made;
  for (const StackCase::Target& t : c.targets) {
    picture_target& o = scene().create<picture_target>(t.at, t.depth);
    o.picture = engine->pictures().from_pixels(make_pixels(t.half_clear), "target");
    o.picture->origin = {10, 10};
    o.scale = {5, 5};
    o.mt_prec = t.precise;
    o.mt_enable = t.enabled;
    made.push_back(&o);
  }
  frames(1);
  mtPool& dispatcher = pool();
  touch_object* chosen = dispatcher.touch_target_at(c.finger);
  press(0, c.finger);
  frames(1);
  for (size_t i = 0; i < made.size(); ++i)
    EXPECT_EQ(made[i]->presses, static_cast<int>(i) == c.expected ? 1 : 0) << c.name << " #" << i;
  if (c.expected < 0) {
    EXPECT_EQ(chosen, nullptr) << c.name;
    return;
  }
  EXPECT_EQ(chosen, made[static_cast<size_t>(c.expected)]) << c.name;
  // Of everything that answers at the finger, the pressed one is the last to be drawn.
  const picture_target* last_drawn = nullptr;
  for (Object* o : scene().drawing_order()) {
    auto* t = dynamic_cast<picture_target*>(o);
    if (t && t->mt_enable && t->touch_test(c.finger)) last_drawn = t;
  }
  EXPECT_EQ(last_drawn, made[static_cast<size_t>(c.expected)]) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Overlaps, TouchStacking,
    ::testing::Values(StackCase{"equal depth: the later made is on top",
                                {{{300, 300}, -20}, {{340, 300}, -20}},
                                {320, 300},
                                1},
                      StackCase{"three at equal depth: the latest under the finger",
                                {{{300, 300}, -20}, {{340, 300}, -20}, {{420, 300}, -20}},
                                {320, 300},
                                1},
                      StackCase{"smaller depth wins over later made",
                                {{{300, 300}, -30}, {{340, 300}, -20}},
                                {320, 300},
                                0},
                      StackCase{"precise top, finger on its clear half: the one below",
                                {{{300, 300}, -20}, {{340, 300}, -20, true, true}},
                                {320, 300},
                                0},
                      StackCase{"precise top, finger on its face",
                                {{{300, 300}, -20}, {{340, 300}, -20, true, true}},
                                {345, 300},
                                1},
                      StackCase{"box-tested top covers even its clear half",
                                {{{300, 300}, -20}, {{340, 300}, -20, true, false}},
                                {320, 300},
                                1},
                      StackCase{"switched-off top: the one below",
                                {{{300, 300}, -20}, {{340, 300}, -20, false, false, false}},
                                {320, 300},
                                0},
                      StackCase{"nothing under the finger", {{{300, 300}, -20}}, {500, 300}, -1},
                      StackCase{"clear pixels of the only target",
                                {{{300, 300}, -20, true, true}},
                                {280, 300},
                                -1}),
    [](const ::testing::TestParamInfo<StackCase>& info) {
      return "case" + std::to_string(info.index);
    });

TEST_F(TouchDispatch, TwoFingersOnTwoTargetsAtEqualDepthPressTheLaterMade) {
  pad& first = add({200, 300}, -4);
  pad& second = add({600, 300}, -4);
  press(0, {600, 300});
  press(1, {200, 300});
  frames(1);
  EXPECT_EQ(first.presses, 0);
  EXPECT_EQ(second.presses, 1);
  EXPECT_EQ(second.mt_devId_p, 0);
}

}  // namespace
}  // namespace wk::game
