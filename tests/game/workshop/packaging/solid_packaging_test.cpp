// Packing the solid toy by touches: three different boxes, a box dropped near its table spot
// lands, the toy goes into it, two taps close it, and the workshop starts its next toy. Also the
// desktop's right arrow, which finishes every solid stage at once.
#include <set>

#include "game/menu/blacksmith.h"
#include "game/menu/characters_table.h"
#include "game/workshop/common/colour_helpers.h"
#include "game/workshop/packaging/g8_pack_control.h"
#include "game/workshop/packaging/g8_pack_package.h"
#include "game/workshop/packaging/pack_table.h"
#include "game/workshop/solid/g8_solid_toy.h"
#include "game/workshop/solid/solid_fixture.h"

namespace wk::game {
namespace {

class Packaging : public testing::SolidFixture {
 protected:
  void open_packaging(int toy) {
    game->globals.solid_toy_parts_col.assign(solid_toy_parts[toy].parts.size(), k_white);
    open_stage("rm_8_solid_packaging", toy);
  }
  g8_pack_control& control() { return *scene().first<g8_pack_control>(); }
  g8_solid_toy& toy() { return *scene().first<g8_solid_toy>(); }
  std::vector<g8_pack_package*> boxes() { return scene().all<g8_pack_package>(); }
  // The master speaks the step's line; then the step can be played.
  void wait_for_master() {
    for (int i = 0; i < 300; ++i) {
      frames(1);
      if (scene().first<blacksmith>()->track() == master_idle) return;
    }
    FAIL() << "the master never finished speaking";
  }
  // Drags a box so that its centre ends `off` from its table spot.
  void drop_box(g8_pack_package& box, Vec2 off) { drag_finger(box.pos, box.spot + off); }
  void settle() { frames(40); }
};

TEST_F(Packaging, ThreeDifferentBoxesWaitUntilTheMasterHasSpoken) {
  open_packaging(solid_robot);
  std::set<std::string> names;
  for (auto* b : boxes()) {
    names.insert(b->name);
    EXPECT_FALSE(b->mt_enable);
  }
  EXPECT_EQ(names.size(), 3u);
  wait_for_master();
  for (auto* b : boxes()) EXPECT_TRUE(b->mt_enable);
}

TEST_F(Packaging, ABoxLandsWithin200UnitsOfItsSpotAndTheOthersFade) {
  open_packaging(solid_robot);
  wait_for_master();
  g8_pack_package& box = *boxes()[0];
  drop_box(box, {200, 0});
  settle();
  EXPECT_EQ(box.pos, box.tray);
  EXPECT_EQ(times_played("snd_return"), 1);
  for (auto* b : boxes()) EXPECT_TRUE(b->mt_enable);

  drop_box(box, {199, 0});
  settle();
  EXPECT_EQ(box.pos, box.spot);
  EXPECT_TRUE(box.placed);
  EXPECT_EQ(control().stage, 1);
  EXPECT_FLOAT_EQ(box.scale.x, gift_boxes[box.design].placed_scale);
  EXPECT_EQ(box.track(), box_idle_table);
  EXPECT_EQ(times_played("snd_box_place"), 1);
  frames(60);
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_FLOAT_EQ(control().tray_alpha, 0);
}

TEST_F(Packaging, TheToyGoesInTheBoxAndTwoTapsFinishTheWorkshopRound) {
  open_packaging(solid_car);
  // The colours painted before show on the packed toy; a part never painted shows as drawn.
  const Color blue = g8_solid_get_str_col("blue").color();
  game->globals.solid_toy_parts_col[6] = blue;
  wait_for_master();
  g8_pack_package& box = *boxes()[0];
  drop_box(box, {0, 0});
  settle();
  wait_for_master();
  ASSERT_TRUE(toy().mt_enable);
  drag_finger(toy().pos, toy().pack_target + Vec2{140, 0});
  settle();
  EXPECT_EQ(toy().pos, toy().pack_start) << "140 units away flies back";
  EXPECT_TRUE(toy().mt_enable);
  drag_finger(toy().pos, toy().pack_target + Vec2{0, 139});
  settle();
  EXPECT_TRUE(toy().placed);
  EXPECT_EQ(control().stage, 2);

  int blue_parts = 0, plain_parts = 0;
  for (const DrawRecord& r : platform->renderer.last_frame()) {
    if (r.name.ends_with("parts/car_6.png")) blue_parts += r.tint == blue;
    if (r.name.ends_with("parts/car_4.png")) plain_parts += r.tint == k_white;
  }
  EXPECT_EQ(blue_parts, 1);
  EXPECT_EQ(plain_parts, 1);

  wait_for_master();
  tap(box.pos, 2, 1);
  EXPECT_EQ(box.track(), box_open);
  tap(box.pos, 2, 1);  // while the lid opens: nothing
  EXPECT_EQ(box.track(), box_open);
  for (int i = 0; i < 120 && box.track() != box_idle_open; ++i) frames(1);
  tap(box.pos, 2, 1);
  EXPECT_EQ(box.track(), box_close);
  for (int i = 0; i < 300 && curtain_target().empty(); ++i) frames(1);
  EXPECT_EQ(praise_played(), 1);
  EXPECT_EQ(curtain_target(), "rm_8_solid_0");
}

struct ArrowCase {
  const char* screen;
  const char* next;
};

TEST_F(Packaging, TheRightArrowFinishesEverySolidStage) {
  const ArrowCase cases[] = {
      {"rm_8_solid_0", "rm_8_solid_1"},
      {"rm_8_solid_1", "rm_8_solid_2"},
      {"rm_8_solid_2", "rm_8_solid_packaging"},
      {"rm_8_solid_packaging", "rm_8_solid_0"},
  };
  for (const ArrowCase& c : cases) {
    open_stage(c.screen, solid_train);
    EXPECT_TRUE(curtain_target().empty()) << c.screen;
    key(Key::right);
    frames(1);
    EXPECT_EQ(curtain_target(), c.next) << c.screen;
    EXPECT_EQ(scene().count<end_anim>(), 1u) << c.screen;
  }
}

}  // namespace
}  // namespace wk::game
