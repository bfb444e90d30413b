// The stuffed toy in packaging: the figure wears the chosen accessory and every extra in the
// chosen fabric, draws its behind-extras first and the choice last, and is carried into the box;
// the workshop then starts its next stuffed toy.
#include "game/menu/blacksmith.h"
#include "game/menu/characters_table.h"
#include "game/workshop/packaging/g8_pack_control.h"
#include "game/workshop/packaging/g8_pack_package.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "game/workshop/stuffed/stuffed_fixture.h"

namespace wk::game {
namespace {

// Sets up the stuffed packaging stage and reads back what the figure drew, so the tests compare
// picture names and their order.
class StuffedPackaging : public testing::StuffedFixture {
 protected:
  // The choices go into the globals before the stage opens, because the figure takes its accessory
  // and fabric colour from there.
  void open_packaging(int toy, int acces, Color fabric) {
    game->globals.toy_acces_n = acces;
    game->globals.toy_sel_col = fabric;
    open_stage("rm_8_stuffed_packaging", toy);
  }
  g8_stuf_toy& figure() { return *scene().first<g8_stuf_toy>(); }
  // The pictures the figure drew in the last frame, in drawing order.
  std::vector<std::string> figure_draws() {
    std::vector<std::string> names;
    // Pictures are picked by folder, which leaves out the box and the background. Repeats are
    // kept, so a picture drawn twice would fail the comparison.
    for (const auto& d : platform->renderer.last_frame())
      if (d.name.find("accessories/") != std::string::npos ||
          d.name.find("filling/") != std::string::npos)
        names.push_back(d.name);
    return names;
  }
  // Steps a frame before each look, for at most 300 frames. FAIL only leaves this helper; the
  // calling test runs on.
  void wait_for_master() {
    for (int i = 0; i < 300; ++i) {
      frames(1);
      if (scene().first<blacksmith>()->track() == master_idle) return;
    }
    FAIL() << "the master never finished speaking";
  }
};

TEST_F(StuffedPackaging, TheGiraffeShowsItsManeAndTailBehindAndTheChoiceOnTop) {
  const Color red = Color::from_rgb8(220, 50, 37);
  open_packaging(stuf_giraffe, 3, red);
  frames(1);
  const g8_stuf_toy& toy = figure();
  EXPECT_EQ(toy.col, red);
  // Five accessory pictures in all: a_4_7 and a_4_6 behind the body, then a_4_5, a_4_4 and the
  // chosen a_4_3 over it.
  EXPECT_EQ(toy.acces_req, 5);
  EXPECT_EQ(toy.acces_below, 2);
  EXPECT_FLOAT_EQ(toy.scale.x, 0.45f);
  EXPECT_EQ(toy.pos, (Vec2{640, 290}));
  const std::vector<std::string> expected{
      "games/rm_8/accessories/a_4_7.png", "games/rm_8/accessories/a_4_6.png",
      "games/rm_8/filling/giraffe_2.png", "games/rm_8/accessories/a_4_5.png",
      "games/rm_8/accessories/a_4_4.png", "games/rm_8/accessories/a_4_3.png"};
  EXPECT_EQ(figure_draws(), expected);
  // The list above has already proved both pictures present, so neither check can be skipped
  // unnoticed. Only the body takes the fabric colour, and the accessory's offset shrinks with the
  // toy: 110 * 0.45 puts it at x 689.5.
  for (const auto& d : platform->renderer.last_frame()) {
    if (d.name == "games/rm_8/filling/giraffe_2.png") {
      EXPECT_EQ(d.tint, red);
    }
    if (d.name == "games/rm_8/accessories/a_4_7.png") {
      EXPECT_FLOAT_EQ(d.position.x, 640 + 110 * 0.45f);
      EXPECT_FLOAT_EQ(d.position.y, 290 + 62 * 0.45f);
      EXPECT_EQ(d.tint, k_white);
    }
  }
}

TEST_F(StuffedPackaging, TheHareWearsItsCarrotNeverTheTrayPicture) {
  open_packaging(stuf_hare, 1, k_white);
  frames(1);
  const std::vector<std::string> expected{
      "games/rm_8/filling/hare_2.png", "games/rm_8/accessories/a_5_5.png",
      "games/rm_8/accessories/a_5_4.png", "games/rm_8/accessories/a_5_1.png"};
  EXPECT_EQ(figure_draws(), expected);
  EXPECT_FLOAT_EQ(figure().scale.x, 0.4f);
  EXPECT_EQ(figure().pos, (Vec2{640, 282}));
}

TEST_F(StuffedPackaging, TheFrogIsPackedAndTheWorkshopStartsItsNextToy) {
  open_packaging(stuf_frog, 0, k_white);
  EXPECT_EQ(figure().acces_req, 1);
  // Each step takes touches only after the master's line, hence a wait before every new action.
  wait_for_master();
  g8_pack_package& box = *scene().all<g8_pack_package>()[0];
  drag_finger(box.pos, box.spot);
  frames(40);
  wait_for_master();
  g8_stuf_toy& toy = figure();
  ASSERT_TRUE(toy.mt_enable);
  drag_finger(toy.pos, toy.pack_target);
  frames(40);
  EXPECT_TRUE(toy.placed);
  wait_for_master();
  tap(box.pos, 2, 1);
  // The second tap counts only once the lid is fully open. If that never happens, the loop gives
  // up after 200 frames and the curtain check below fails.
  for (int i = 0; i < 200 && box.track() != "idle_1"; ++i) frames(1);
  tap(box.pos, 2, 1);
  for (int i = 0; i < 600 && curtain_target().empty(); ++i) frames(1);
  EXPECT_EQ(curtain_target(), "rm_8_stuffed_0");
}

}  // namespace
}  // namespace wk::game
