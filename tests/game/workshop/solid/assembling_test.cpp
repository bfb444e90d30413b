// The toy choice and assembling, played by touches: which toy comes next, details snapping onto
// their outlines or going back to the tray, wheels on any free spot, and the stage's end.
#include <set>

#include "game/menu/fairy_helper.h"
#include "game/workshop/solid/g8_solid_0_control.h"
#include "game/workshop/solid/g8_solid_1_control.h"
#include "game/workshop/solid/g8_solid_toy_detail.h"
#include "game/workshop/solid/g8_solid_toy_outline.h"
#include "game/workshop/solid/workshop_common.h"
#include "solid_fixture.h"

namespace wk::game {
namespace {

class Assembling : public testing::SolidFixture {
 protected:
  g8_solid_1_control& control() { return *scene().first<g8_solid_1_control>(); }
  g8_solid_toy_detail* detail(std::string_view name) {
    for (auto* d : scene().all<g8_solid_toy_detail>())
      if (d->name == name) return d;
    return nullptr;
  }
  // Waits for the details on offer to fade in, then drags `name` so it lands at `to`.
  void drop(std::string_view name, Vec2 to) {
    frames(12);
    g8_solid_toy_detail* d = detail(name);
    ASSERT_NE(d, nullptr) << name;
    ASSERT_TRUE(d->mt_enable) << name;
    drag_finger(d->pos, to);
  }
  bool outline_at(Vec2 at) {
    for (auto* o : scene().all<g8_solid_toy_outline>())
      if (o->pos == at) return true;
    return false;
  }
};

TEST_F(Assembling, FourVisitsPresentEveryToyOnceThenANewCycleStarts) {
  std::set<int> seen;
  for (int visit = 0; visit < 4; ++visit) {
    open_stage("rm_8_solid_0", 0);
    seen.insert(game->globals.solid_toy_type);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_TRUE(game->globals.solid_toy_sel.empty());
  open_stage("rm_8_solid_0", 0);
  EXPECT_EQ(game->globals.solid_toy_sel.size(), 3u);
  EXPECT_EQ(game->globals.solid_toy_arr,
            (std::vector<std::string>{"robot", "ballerina", "car", "train"}));
}

TEST_F(Assembling, TheMasterPresentsTheToyAndTheStageMovesOnAfterHisSpeech) {
  open_stage("rm_8_solid_0", 0);
  const std::string line(solid_toys[game->globals.solid_toy_type].presentation_line);
  for (int i = 0; i < 600 && curtain_target().empty(); ++i) frames(1);
  EXPECT_EQ(times_played(line), 1);
  EXPECT_EQ(curtain_target(), "rm_8_solid_1");
}

TEST_F(Assembling, ADropFiftyUnitsAwayReturnsAndFortyNineSnaps) {
  open_stage("rm_8_solid_1", solid_robot);
  const Vec2 target = robot_details[0].target;
  drop("robot_0", target + Vec2{50, 0});
  g8_solid_toy_detail* d = detail("robot_0");
  EXPECT_TRUE(d->returning);
  EXPECT_FALSE(d->placed);
  EXPECT_EQ(times_played("snd_return"), 1);
  frames(120);
  EXPECT_EQ(d->pos, d->tray);
  EXPECT_FALSE(d->returning);
  EXPECT_TRUE(d->mt_enable);

  drop("robot_0", target + Vec2{0, 49});
  EXPECT_TRUE(d->placed);
  EXPECT_EQ(d->pos, target);
  EXPECT_EQ(times_played("snd_detail_snap"), 1);
  EXPECT_EQ(control().detail_placed, 1);
  EXPECT_NE(detail("robot_1"), nullptr) << "the next group is offered";
}

TEST_F(Assembling, AWheelFillsItsPartnerSpotAndAFilledSpotSendsTheNextWheelBack) {
  open_stage("rm_8_solid_1", solid_car);
  drop("car_0", car_details[0].target);
  frames(2);  // the wheels' second outlines come a frame later
  const Vec2 a = car_wheel_spots[0].at, b = car_wheel_spots[1].at, c = car_wheel_spots[2].at;
  EXPECT_TRUE(outline_at(c));
  drop("car_1", c);
  ASSERT_NE(detail("car_1_1"), nullptr);
  EXPECT_EQ(detail("car_1_1")->pos, a);
  EXPECT_FALSE(outline_at(a));
  EXPECT_FALSE(outline_at(c));

  drop("car_2", a);
  EXPECT_TRUE(detail("car_2")->returning) << "spot A is filled by the copy";
  frames(120);
  drop("car_2", b);
  EXPECT_TRUE(detail("car_2")->placed);
  EXPECT_EQ(control().detail_placed, 3);
}

// Details that look the same (one description at one size) are the wheels of one family, and
// either of them dropped on the other one's outline stays there.
TEST_F(Assembling, DetailsThatLookTheSameFitEachOthersOutlines) {
  std::vector<std::pair<int, std::pair<int, int>>> alike;
  for (int toy = 0; toy < solid_toy_count; ++toy) {
    const auto details = solid_toy_details[toy].details;
    for (size_t a = 0; a < details.size(); ++a)
      for (size_t b = a + 1; b < details.size(); ++b)
        if (details[a].look == details[b].look && details[a].size.w == details[b].size.w &&
            details[a].size.h == details[b].size.h)
          alike.push_back({toy, {static_cast<int>(a), static_cast<int>(b)}});
  }
  ASSERT_EQ(alike, (std::vector<std::pair<int, std::pair<int, int>>>{{solid_car, {1, 2}},
                                                                     {solid_train, {1, 2}}}));
  for (const auto& [toy, pair] : alike) {
    const auto details = solid_toy_details[toy].details;
    for (const auto& [moved, onto] : {pair, std::pair{pair.second, pair.first}}) {
      SCOPED_TRACE(details[moved].name);
      open_stage("rm_8_solid_1", toy);
      drop(details[0].name, details[0].target);
      frames(2);
      drop(details[moved].name, details[onto].target);
      g8_solid_toy_detail* d = detail(details[moved].name);
      EXPECT_TRUE(d->placed);
      EXPECT_EQ(d->pos, details[onto].target);
      EXPECT_EQ(times_played("snd_return"), 0);
    }
  }
}

TEST_F(Assembling, TheLastDetailEndsTheStageOnceWithPraise) {
  open_stage("rm_8_solid_1", solid_car);
  for (const SolidDetailSpec& d : car_details) drop(d.name, d.target);
  EXPECT_EQ(control().detail_placed, 5);
  EXPECT_EQ(praise_played(), 1);
  // The praise is heard with the toy in view; the curtain comes once it has ended.
  EXPECT_FALSE(control().finished());
  EXPECT_EQ(scene().count<end_anim>(), 0u);
  frames(62);
  EXPECT_TRUE(control().finished());
  EXPECT_EQ(praise_played(), 1);
  EXPECT_EQ(scene().count<end_anim>(), 1u);
  EXPECT_EQ(curtain_target(), "rm_8_solid_2");
  // The car's special pieces: the front is added and the lower body goes under the cabin.
  EXPECT_EQ(detail("car_3"), nullptr);
  bool front = false;
  for (auto* d : scene().all<g8_solid_toy_detail>())
    front |= d->placed && d->pos == car_front_piece.at;
  EXPECT_TRUE(front);
}

TEST_F(Assembling, TheHintTimerStopsOnAPressAndRearmsAfterTheRelease) {
  open_stage("rm_8_solid_1", solid_robot);
  EXPECT_EQ(control().timer_left(stage_hint_timer), assemble_first_hint_frames - 1);
  frames(12);
  g8_solid_toy_detail* d = detail("robot_0");
  press(0, d->pos);
  frames(1);
  EXPECT_FALSE(control().timer_running(stage_hint_timer));
  move(0, d->pos + Vec2{300, 0});
  frames(1);
  release(0, d->pos);
  frames(1);
  EXPECT_EQ(control().timer_left(stage_hint_timer), assemble_after_release_frames);

  // Unattended, the fairy carries the waiting detail to its place.
  frames(assemble_after_release_frames + 5);
  fairy_helper* fairy = scene().first<fairy_helper>();
  ASSERT_NE(fairy, nullptr);
  EXPECT_TRUE(fairy->shown());
  EXPECT_EQ(fairy->state, 2);
  EXPECT_EQ(fairy->help_snd, "toys_robot_0");
}

}  // namespace
}  // namespace wk::game
