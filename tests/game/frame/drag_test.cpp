// Draggable objects under a child's finger: carried with the offset of the press, kept on the
// visible area and off the buttons, touch boxes shared by picture, and the straight drop flight.
#include <gtest/gtest.h>

#include <cmath>

#include "game/frame/btn.h"
#include "game/frame/drag.h"
#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

// A gift box of a stage: dropped within 80 units of its target it flies there, else home.
struct test_box : drag {
  void on_release() override {
    drag::on_release();
    const Vec2 d = pos - target;
    fly_to(std::hypot(d.x, d.y) < 80 ? target : start_pos);
  }
  void on_arrive() override {
    ++arrivals;
    arrived_on = engine().frame();
  }
  Vec2 target{800, 300};
  int arrivals = 0;
  std::int64_t arrived_on = -1;
};

class DragFixture : public testing::GameFixture {
 protected:
  using GameFixture::GameFixture;
  void SetUp() override {
    GameFixture::SetUp();
    write_picture("games/rm_8/box.png", 100, 100);
    write_picture("UI/test_btn.png", 100, 60);
    open_screen("rm_drag", nullptr);
  }
  void write_picture(const std::string& path, int w, int h) {
    Pixels px{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
    auto png = encode_png(px);
    ASSERT_TRUE(write_file_atomically(data.path() / path, std::string(png.begin(), png.end())));
  }
  PictureRef box_picture() {
    return game->sprites.loadSprite("games/rm_8/box.png", "spr_box").picture;
  }
  test_box& add_box(Vec2 at) {
    test_box& b = scene().create<test_box>(at, -1);
    b.picture = box_picture();
    return b;
  }
  btn& add_button(Vec2 at) {
    btn& b = scene().create<btn>(at, -3);
    b.btn_auto_align = false;
    b.picture = game->sprites.loadSprite("UI/test_btn.png", "spr_test_btn").picture;
    return b;
  }
  // Picks the box up at `grab`, drags the finger to `to` and holds it there for a frame.
  void drag_to(Vec2 grab, Vec2 to) {
    press(0, grab);
    frames(1);
    move(0, to);
    frames(1);
  }
};

class Drag : public DragFixture {};

TEST_F(Drag, TheObjectKeepsTheOffsetFromTheFingerItWasPickedUpWith) {
  test_box& b = add_box({300, 300});
  drag_to({320, 310}, {500, 400});
  EXPECT_EQ(b.md, 1);
  EXPECT_NEAR(b.md_x, -20, 1e-4);
  EXPECT_NEAR(b.md_y, -10, 1e-4);
  EXPECT_NEAR(b.pos.x, 480, 1e-3);
  EXPECT_NEAR(b.pos.y, 390, 1e-3);
  release(0, {500, 400});
  frames(1);
  EXPECT_EQ(b.md, 0);
}

TEST_F(Drag, DraggedAgainstTheTopEdgeItStopsThereWhileTheFingerGoesOn) {
  test_box& b = add_box({300, 300});
  drag_to({300, 300}, {300, 20});
  EXPECT_NEAR(b.pos.y, 50, 1e-3);  // its top on the visible area's top edge
  move(0, {300, -200});            // beyond the screen, as a finger sliding off the glass reads
  frames(1);
  EXPECT_NEAR(b.pos.y, 50, 1e-3);
  move(0, {1100, 700});
  frames(1);
  EXPECT_NEAR(b.pos.x, 1024 - 50, 1e-3);
  EXPECT_NEAR(b.pos.y, 575 - 50, 1e-3);
}

TEST_F(Drag, OverAButtonItIsPushedOutTheNearerWay) {
  // The button's box spans 550..650 across and 270..330 down.
  struct Case {
    const char* what;
    Vec2 finger, expected;
  } cases[] = {
      {"little across: out to the left", {510, 300}, {500, 300}},
      {"little down: out below", {600, 370}, {600, 380}},
      {"clear of it: untouched", {400, 300}, {400, 300}},
  };
  add_button({600, 300});
  for (const Case& c : cases) {
    test_box& b = add_box({200, 450});
    drag_to({200, 450}, c.finger);
    EXPECT_NEAR(b.pos.x, c.expected.x, 1e-3) << c.what;
    EXPECT_NEAR(b.pos.y, c.expected.y, 1e-3) << c.what;
    release(0, c.finger);
    frames(1);
    b.destroy();
  }
}

TEST_F(Drag, SetBboxGivesEveryObjectShowingThePictureTheSameBox) {
  struct Case {
    const char* what;
    float width, height;
    bool allow_shrink;
    Rect expected;  // around an object at (300, 300) with a 100 x 100 centred picture
  } cases[] = {
      {"grown", 140, 120, true, {230, 240, 140, 120}},
      {"odd growth rounds up", 105, 100, true, {247, 250, 106, 100}},
      {"shrunk", 60, 50, true, {270, 275, 60, 50}},
      {"never below the picture", 60, 50, false, {250, 250, 100, 100}},
      {"grown even without shrinking", 140, 120, false, {230, 240, 140, 120}},
  };
  test_box& one = add_box({300, 300});
  test_box& other = add_box({600, 300});
  for (const Case& c : cases) {
    set_bbox(*box_picture(), c.width, c.height, c.allow_shrink);
    ASSERT_TRUE(one.touch_box()) << c.what;
    EXPECT_EQ(*one.touch_box(), c.expected) << c.what;
    const Rect moved{c.expected.x + 300, c.expected.y, c.expected.w, c.expected.h};
    EXPECT_EQ(*other.touch_box(), moved) << c.what;
  }
  set_bbox(*box_picture());
  EXPECT_EQ(*one.touch_box(), (Rect{250, 250, 100, 100}));
}

TEST_F(Drag, AGrownBoxCanBePickedUpBesideThePicture) {
  test_box& b = add_box({300, 300});
  set_bbox(*b.picture, 160, 100);
  drag_to({365, 300}, {465, 300});
  EXPECT_EQ(b.md, 1);
  EXPECT_NEAR(b.pos.x, 400, 1e-3);
}

TEST_F(Drag, ABoxLetGoFarFromItsTargetFliesHomeAt35UnitsAFrame) {
  test_box& b = add_box({300, 300});
  drag_to({300, 300}, {300, 440});  // 140 units from home
  release(0, {300, 440});
  frames(1);  // the release frame already flies the first stretch
  EXPECT_TRUE(b.flying());
  EXPECT_NEAR(b.pos.y, 405, 1e-3);
  frames(2);
  EXPECT_NEAR(b.pos.y, 335, 1e-3);
  EXPECT_EQ(b.arrivals, 0);
  frames(1);
  EXPECT_EQ(b.pos, (Vec2{300, 300}));
  EXPECT_EQ(b.arrivals, 1);
  frames(5);
  EXPECT_EQ(b.arrivals, 1);
}

TEST_F(Drag, ABoxReleasedExactlyOnItsTargetArrivesInTheSameFrame) {
  test_box& b = add_box({300, 300});
  drag_to({300, 300}, {800, 300});
  release(0, {800, 300});
  frames(1);
  EXPECT_EQ(b.arrivals, 1);
  EXPECT_EQ(b.arrived_on, engine->frame());
  EXPECT_FALSE(b.flying());
}

TEST_F(Drag, CaughtInFlightTheBoxFollowsTheFingerAndDoesNotArrive) {
  test_box& b = add_box({300, 300});
  drag_to({300, 300}, {300, 500});
  release(0, {300, 500});
  frames(1);
  ASSERT_TRUE(b.flying());
  drag_to({300, 465}, {250, 465});
  EXPECT_FALSE(b.flying());
  EXPECT_NEAR(b.pos.x, 250, 1e-3);
  EXPECT_EQ(b.arrivals, 0);
}

// A wide phone: the visible area starts 126.9 units left of the design area.
class DragWide : public DragFixture {
 protected:
  DragWide() : DragFixture({2400, 1080}) {}
};

TEST_F(DragWide, TheLeftLimitIsTheViewsEdgeLeftOfTheDesignArea) {
  test_box& b = add_box({300, 300});
  drag_to({300, 300}, {-400, 300});
  EXPECT_LT(game->globals.view_x, -100);
  EXPECT_NEAR(b.pos.x, game->globals.view_x + 50, 1e-3);
}

}  // namespace
}  // namespace wk::game
