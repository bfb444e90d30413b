// One stuffed toy from the toy choice to packaging through the real screen changes: the fabric
// chosen on the second stage dresses the toy while it is filled and when it is packed, and the
// accessory placed in decorating is the one it wears in the box. Pattern and sewing are passed
// with the desktop's right-arrow key.
#include "game/workshop/common/g8_stuf_btn_next_lvl.h"
#include "game/workshop/stuffed/g8_stuf_4_control.h"
#include "game/workshop/stuffed/g8_stuf_accessory.h"
#include "game/workshop/stuffed/g8_stuf_cloth_scroll.h"
#include "game/workshop/stuffed/g8_stuf_fill_toy.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "game/workshop/stuffed/g8_stuf_wool.h"
#include "stuffed_fixture.h"

namespace wk::game {
namespace {

class StuffedJourney : public testing::StuffedFixture {
 protected:
  // Runs frames until `screen` is current and its opening curtain has gone.
  void reach(std::string_view screen) {
    for (int i = 0; i < 1200; ++i) {
      frames(1);
      if (scene().current_screen() == screen && scene().first<end_anim>() == nullptr) return;
    }
    FAIL() << "never reached " << screen << ", on " << scene().current_screen();
  }
  template <class T>
  T* first_touchable() {
    for (auto* o : scene().all<T>())
      if (o->mt_enable) return o;
    return nullptr;
  }
  template <class T>
  T* wait_touchable() {
    for (int i = 0; i < 300; ++i) {
      if (T* o = first_touchable<T>()) return o;
      frames(1);
    }
    return nullptr;
  }
};

TEST_F(StuffedJourney, TheChosenFabricAndAccessoryReachPackaging) {
  game->globals.room_pre = "rm_menu";
  scene().request_screen("rm_8_stuffed_0");
  scene().apply_screen_change();
  reach("rm_8_stuffed_1");
  const int toy = game->globals.toy_type;

  // A fabric that is not the toy's own, then the next-stage button.
  g8_stuf_cloth_scroll* roll = wait_touchable<g8_stuf_cloth_scroll>();
  ASSERT_NE(roll, nullptr);
  for (auto* r : scene().all<g8_stuf_cloth_scroll>())
    if (r->colour_name != stuffed_toys[toy].natural_fabric) roll = r;
  const Color chosen = roll->colour.color();
  tap(roll->pos, 2, 1);
  auto* next = wait_touchable<g8_stuf_btn_next_lvl>();
  ASSERT_NE(next, nullptr);
  tap(next->pos, 2, 1);
  reach("rm_8_stuffed_2");
  key(Key::right);
  reach("rm_8_stuffed_3");
  key(Key::right);
  reach("rm_8_stuffed_4");

  EXPECT_EQ(scene().first<g8_stuf_fill_toy>()->tint, chosen);
  const Vec2 centre = scene().first<g8_stuf_4_control>()->toy_centre;
  for (int k = 0; k < 2; ++k) {
    g8_stuf_wool* tuft = wait_touchable<g8_stuf_wool>();
    ASSERT_NE(tuft, nullptr);
    drag_finger(tuft->pos, centre);
    frames(30);
  }
  int placed_choice = -1;
  while (!scene().first<g8_stuf_4_control>()->level_end) {
    g8_stuf_accessory* a = wait_touchable<g8_stuf_accessory>();
    ASSERT_NE(a, nullptr) << "decorating got stuck";
    // Of the choice accessories, number 1: not simply the first one the tray offers.
    if (a->spr_numb < 4) {
      for (auto* c : scene().all<g8_stuf_accessory>())
        if (!c->placed && c->mt_enable && c->spr_numb == 1) a = c;
      placed_choice = a->spr_numb;
    }
    drag_finger(a->pos, centre);
    frames(40);
  }
  EXPECT_EQ(placed_choice, 1);
  EXPECT_EQ(game->globals.toy_acces_n, 1);
  reach("rm_8_stuffed_packaging");

  const g8_stuf_toy& packed = *scene().first<g8_stuf_toy>();
  EXPECT_EQ(packed.col, chosen);
  ASSERT_FALSE(packed.acces.empty());
  EXPECT_EQ(packed.acces[0]->name, stuffed_toys[toy].accessories[1].path);
}

}  // namespace
}  // namespace wk::game
