// Painting by touches: picking a pot, painting parts on their pixels, linked parts, the share that
// brings the next-stage button, the cheer, and the hint timer.
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/colour_helpers.h"
#include "game/workshop/common/g8_stuf_btn_next_lvl.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/solid/g8_solid_2_control.h"
#include "game/workshop/solid/g8_solid_paint.h"
#include "game/workshop/solid/g8_solid_part.h"
#include "solid_fixture.h"

namespace wk::game {
namespace {

// The helpers look objects up in the scene on each call instead of keeping pointers, so they go on
// working after a test opens the stage again for another toy. The pot and part lookups return null
// for an index the open toy lacks, and their callers dereference the result, so tests must pass
// indices that exist for that toy.
class Painting : public testing::SolidFixture {
 protected:
  g8_solid_2_control& control() { return *scene().first<g8_solid_2_control>(); }
  g8_solid_paint* pot(int index) {
    for (auto* p : scene().all<g8_solid_paint>())
      if (p->pot == index) return p;
    return nullptr;
  }
  g8_solid_part* part(int index) {
    for (auto* p : scene().all<g8_solid_part>())
      if (p->index == index) return p;
    return nullptr;
  }
  // A point on the part's own pixels that no nearer part covers.
  Vec2 on_part(int index) {
    g8_solid_part* p = part(index);
    const Rect box = *p->touch_box();
    // Samples every second unit, row by row, starting one unit inside the touch box. A point
    // counts if the part's own touch test accepts it and no enabled part with a smaller depth also
    // claims it. Disabled parts and parts at equal depth don't block it.
    for (float y = box.y + 1; y < box.y + box.h; y += 2) {
      for (float x = box.x + 1; x < box.x + box.w; x += 2) {
        bool top = p->touch_test({x, y});
        for (auto* o : scene().all<g8_solid_part>())
          if (o != p && o->mt_enable && o->depth < p->depth && o->touch_test({x, y})) top = false;
        if (top) return {x, y};
      }
    }
    // This failure isn't fatal: the test is marked failed but runs on with the origin as its touch
    // point, so later failures may only follow from this one.
    ADD_FAILURE() << "part " << index << " cannot be touched anywhere";
    return {};
  }
  // The pot is tapped once and its paint stays picked for all the parts. Each touch point is
  // worked out just before its tap.
  void paint(int pot_index, std::initializer_list<int> parts) {
    tap(pot(pot_index)->pos, 2, 1);
    for (int k : parts) tap(on_part(k), 2, 1);
  }
  // Uses at(), so an index beyond the toy's parts throws instead of reading past the end.
  Color stored(int index) { return game->globals.solid_toy_parts_col.at(index); }
  g8_stuf_btn_next_lvl& button() { return *scene().first<g8_stuf_btn_next_lvl>(); }
};

TEST_F(Painting, APartTappedBeforeAnyPotStaysUnpaintedAndSilent) {
  open_stage("rm_8_solid_2", solid_robot);
  ASSERT_EQ(game->globals.solid_toy_parts_col.size(), robot_parts.size());
  tap(on_part(9), 2, 1);
  EXPECT_EQ(stored(9), k_white);
  EXPECT_EQ(times_played("snd_paint_apply"), 0);
}

TEST_F(Painting, APaintedPartStoresItsPaintAndShowsIt) {
  open_stage("rm_8_solid_2", solid_robot);
  paint(1, {9});  // red on the head
  const Color red = g8_solid_get_str_col("red").color();
  EXPECT_EQ(stored(9), red);
  EXPECT_EQ(part(9)->col, red);
  EXPECT_EQ(times_played("snd_paint_pick"), 1);
  EXPECT_EQ(times_played("snd_paint_apply"), 1);
  bool drawn_red = false;
  // The stored colour alone wouldn't show that the part is drawn with it, so the last frame is
  // searched for the head's picture with the red tint.
  for (const DrawRecord& r : platform->renderer.last_frame())
    drawn_red |= r.name.ends_with("parts/robot_9.png") && r.tint == red;
  EXPECT_TRUE(drawn_red);
}

struct ShareCase {
  int toy;
  std::vector<int> parts;
  bool button;
};

TEST_F(Painting, EnoughOfTheCountedPartsBringTheButton) {
  // The cases close in on the limit from both sides: 5 of 7 (about 71%) is too little, while 4 of
  // 5 (80%) is enough.
  const ShareCase cases[] = {
      {solid_robot, {2, 3, 5}, false},          // 3 of 5
      {solid_robot, {2, 3, 5, 7}, true},        // 4 of 5
      {solid_car, {10}, false},                 // the wheels only: 1 of 2
      {solid_car, {10, 6}, true},               // 2 of 2
      {solid_ballerina, {4, 1, 3}, false},      // 0 and 4 together, 4 of 6
      {solid_ballerina, {4, 1, 3, 8}, true},    // 5 of 6
      {solid_train, {0, 1, 2, 3, 5}, false},    // 5 of 7
      {solid_train, {0, 1, 2, 3, 5, 6}, true},  // 6 of 7
  };
  for (const ShareCase& c : cases) {
    open_stage("rm_8_solid_2", c.toy);
    tap(pot(7)->pos, 2, 1);  // white is a paint too
    for (int k : c.parts) tap(on_part(k), 2, 1);
    // The button needs some frames to reach full opacity, so its state is read only after them.
    frames(20);
    EXPECT_EQ(control().level_end, c.button) << c.toy << " with " << c.parts.size();
    EXPECT_EQ(button().opacity >= 1, c.button) << c.toy;
    EXPECT_EQ(button().mt_enable, c.button) << c.toy;
  }
}

TEST_F(Painting, LinkedPartsTakeThePaintTogether) {
  open_stage("rm_8_solid_2", solid_car);
  paint(2, {2});
  const Color green = g8_solid_get_str_col("green").color();
  for (int wheel : {2, 3, 10, 11}) EXPECT_EQ(stored(wheel), green) << wheel;
  EXPECT_EQ(stored(6), k_white);
  // The four linked wheels count as one part of the car's two, hence 50 and not a share of all the
  // pictures.
  EXPECT_FLOAT_EQ(control().painted_share(), 50);
}

TEST_F(Painting, TheFullCheerPlaysOnceAndTheButtonLeadsToPackaging) {
  open_stage("rm_8_solid_2", solid_robot);
  paint(0, {2, 3, 5, 7, 9});
  EXPECT_EQ(praise_played(), 1);
  // Painting over finished parts with another pot must not bring a second praise.
  paint(1, {2, 3});
  EXPECT_EQ(praise_played(), 1);
  frames(20);
  tap(button().pos, 2, 1);
  frames(12);
  EXPECT_TRUE(control().finished());
  EXPECT_EQ(curtain_target(), "rm_8_solid_packaging");
  // Once the stage has finished, the pots no longer take touches.
  EXPECT_FALSE(pot(0)->mt_enable);
}

TEST_F(Painting, ALiftOffThePartPaintsAtOnceButLeavesTheCheckForLater) {
  open_stage("rm_8_solid_2", solid_car);
  tap(pot(0)->pos, 2, 1);
  tap(on_part(6), 2, 1);
  // Wheels pressed, the finger slides off them before lifting.
  press(0, on_part(10));
  frames(1);
  move(0, {980, 540});
  frames(1);
  release(0, {980, 540});
  frames(1);
  // Both counted parts are painted by now, 2 of 2, yet the level hasn't ended, because a lift away
  // from the part skips the check. The next ordinary tap, even on a part already painted, runs it.
  EXPECT_NE(stored(10), k_white);
  EXPECT_FALSE(control().level_end);
  tap(on_part(6), 2, 1);
  EXPECT_TRUE(control().level_end);
}

TEST_F(Painting, TheHintTimerStopsOnAPressAndRearmsOnTheLift) {
  open_stage("rm_8_solid_2", solid_robot);
  press(0, pot(3)->pos);
  frames(1);
  EXPECT_FALSE(control().timer_running(stage_hint_timer));
  // The pot is picked on the press itself, before the finger lifts.
  EXPECT_TRUE(pot(3)->selected);
  release(0, pot(3)->pos);
  frames(1);
  EXPECT_EQ(control().timer_left(stage_hint_timer), paint_hint_frames);
  press(0, on_part(9));
  frames(1);
  EXPECT_FALSE(control().timer_running(stage_hint_timer));
  release(0, on_part(9));
  frames(1);
  EXPECT_EQ(control().timer_left(stage_hint_timer), paint_hint_frames);
  // Unattended, the first hint points at a pot.
  frames(paint_hint_frames + 1);
  fairy_helper* fairy = scene().first<fairy_helper>();
  ASSERT_TRUE(fairy->shown());
  EXPECT_EQ(fairy->help_snd, paint_hint_line);
  bool at_pot = false;
  // A hint at whichever pot is accepted, so the test doesn't depend on which one the fairy
  // chooses.
  for (auto* p : scene().all<g8_solid_paint>()) at_pot |= fairy->pos == p->pos;
  EXPECT_TRUE(at_pot);
}

}  // namespace
}  // namespace wk::game
