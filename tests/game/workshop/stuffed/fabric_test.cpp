// The fabric choice by touches: six rolls with the natural fabric among them, the toy takes the
// tapped colour, the same colour again only clicks, the hints, and the next-stage button.
#include <set>

#include "game/frame/fsnd.h"
#include "game/frame/mt_pool.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/colour_helpers.h"
#include "game/workshop/common/g8_stuf_btn_next_lvl.h"
#include "game/workshop/stuffed/g8_stuf_1_control.h"
#include "game/workshop/stuffed/g8_stuf_cloth_scroll.h"
#include "stuffed_fixture.h"
#include "support/fake_ogg.h"
#include "support/voice_ear.h"

namespace wk::game {
namespace {

class FabricChoice : public testing::StuffedFixture {
 protected:
  void open_fabrics(int toy, int acces = 0) {
    game->globals.toy_acces_n = acces;
    open_stage("rm_8_stuffed_1", toy);
  }
  std::vector<g8_stuf_cloth_scroll*> rolls() { return scene().all<g8_stuf_cloth_scroll>(); }
  // The instruction ends and the rolls fade in until they can be tapped.
  void wait_for_rolls() {
    for (int i = 0; i < 600; ++i) {
      frames(1);
      const auto r = rolls();
      if (r.size() == 6 && r[0]->mt_enable) return;
    }
    FAIL() << "the rolls never became touchable";
  }
  g8_stuf_cloth_scroll& roll_named(std::string_view name) {
    for (auto* r : rolls())
      if (r->colour_name == name) return *r;
    for (auto* r : rolls())
      if (r->colour_name != stuffed_toys[game->globals.toy_type].natural_fabric) return *r;
    return *rolls()[0];
  }
  g8_stuf_cloth_scroll& other_roll() {
    for (auto* r : rolls())
      if (r->colour_name != stuffed_toys[game->globals.toy_type].natural_fabric) return *r;
    return *rolls()[0];
  }
  void tap_roll(g8_stuf_cloth_scroll& roll) {
    tap(roll.pos, 2, 1);
    frames(12);  // the squash pulse, then the choice
  }
};

TEST_F(FabricChoice, SixDifferentRollsAlwaysIncludeTheNaturalFabric) {
  for (int toy = 0; toy < stuffed_toy_count; ++toy) {
    for (int visit = 0; visit < 4; ++visit) {
      open_fabrics(toy);
      EXPECT_TRUE(rolls().empty()) << "no rolls while the instruction plays";
      wait_for_rolls();
      std::set<std::string> names;
      int naturals = 0;
      for (auto* r : rolls()) {
        names.insert(r->colour_name);
        naturals += r->colour_name == stuffed_toys[toy].natural_fabric;
        EXPECT_EQ(r->tint, g8_get_str_col(r->colour_name).color());
      }
      EXPECT_EQ(names.size(), 6u);
      EXPECT_EQ(naturals, 1) << stuffed_toy_names[toy];
    }
  }
}

TEST_F(FabricChoice, TheNaturalFabricIsRightAnyOtherWrongAndTheToyTakesIt) {
  open_fabrics(stuf_frog);
  wait_for_rolls();
  auto* button = scene().first<g8_stuf_btn_next_lvl>();
  EXPECT_FALSE(button->fading);
  g8_stuf_cloth_scroll& other = other_roll();
  tap_roll(other);
  EXPECT_EQ(times_played("game_8_mg2_fabric_selection_wrong"), 1);
  EXPECT_EQ(times_played("snd_fabric_choose"), 1);
  EXPECT_EQ(game->globals.toy_sel_col, other.colour.color());
  EXPECT_EQ(scene().first<g8_stuf_1_control>()->figure()->col, other.colour.color());
  EXPECT_TRUE(button->fading);
  tap_roll(roll_named("green"));
  EXPECT_EQ(times_played("game_8_mg2_fabric_selection_right"), 1);
  EXPECT_EQ(game->globals.toy_sel_col, g8_get_str_col("green").color());
}

TEST_F(FabricChoice, TheSameColourAgainGivesOnlyTheClick) {
  open_fabrics(stuf_pig);
  wait_for_rolls();
  g8_stuf_cloth_scroll& pink = roll_named("pink");
  tap_roll(pink);
  const int clicks = times_played("snd_button");
  tap_roll(pink);
  EXPECT_EQ(times_played("snd_button"), clicks + 1);
  EXPECT_EQ(times_played("snd_fabric_choose"), 1);
  EXPECT_EQ(times_played("game_8_mg2_fabric_selection_right"), 1);
}

TEST_F(FabricChoice, WhileOneRollPulsesTheOthersCannotBeTapped) {
  open_fabrics(stuf_bear);
  wait_for_rolls();
  auto r = rolls();
  tap(r[0]->pos, 2, 1);
  EXPECT_FALSE(r[1]->mt_enable);
  frames(12);
  for (auto* roll : rolls()) EXPECT_TRUE(roll->mt_enable);
  EXPECT_EQ(game->globals.toy_sel_col, r[0]->colour.color());
}

TEST_F(FabricChoice, HintsPointAtARollThenAtTheNextButtonWithoutWords) {
  open_fabrics(stuf_hare);
  wait_for_rolls();
  frames(10 * 60);
  const fairy_helper& fairy = *scene().first<fairy_helper>();
  EXPECT_EQ(times_played("game_8_mg2_fabric_selection_repeat"), 1);
  tap_roll(other_roll());
  frames(8 * 60 + 2);
  EXPECT_EQ(times_played("game_8_mg2_fabric_selection_repeat"), 1);
  EXPECT_EQ(fairy.help_snd, "");
  const auto* button = scene().first<g8_stuf_btn_next_lvl>();
  EXPECT_FLOAT_EQ(fairy.pos.x, button->pos.x);
  EXPECT_FLOAT_EQ(fairy.pos.y, button->pos.y + 40);
}

TEST_F(FabricChoice, TheNextButtonLeadsToPatternWithTheLastColour) {
  open_fabrics(stuf_chicken, 2);
  EXPECT_EQ(scene().first<g8_stuf_1_control>()->figure()->acces_req, 5);
  wait_for_rolls();
  tap_roll(other_roll());
  tap_roll(roll_named("yellow"));
  frames(30);
  tap(scene().first<g8_stuf_btn_next_lvl>()->pos, 2, 1);
  frames(15);
  EXPECT_EQ(curtain_target(), "rm_8_stuffed_2");
  EXPECT_EQ(game->globals.toy_sel_col, g8_get_str_col("yellow").color());
}

// With the spoken lines: rolls tapped one after the other never stack their voices; the same
// "wrong colour" asked again goes on without starting over, a right colour takes over from it.
class FabricHeard : public FabricChoice {
 protected:
  void SetUp() override {
    FabricChoice::SetUp();
    testing::copy_spoken_english(data.path());
    ear_ = std::make_unique<testing::VoiceEar>(platform->audio);
    scene().create<testing::EarObject>({0, 0}, 0, *ear_);
  }
  std::vector<g8_stuf_cloth_scroll*> wrong_rolls() {
    std::vector<g8_stuf_cloth_scroll*> out;
    for (auto* r : rolls())
      if (r->colour_name != stuffed_toys[game->globals.toy_type].natural_fabric) out.push_back(r);
    return out;
  }
  std::unique_ptr<testing::VoiceEar> ear_;
};

TEST_F(FabricHeard, FourRollsTappedQuicklyAreHeardAsOneVoice) {
  open_fabrics(stuf_frog);
  wait_for_rolls();
  const auto start = engine->frame();
  const auto wrong = wrong_rolls();
  ASSERT_GE(wrong.size(), 4u);
  for (int i = 0; i < 4; ++i) tap_roll(*wrong[static_cast<size_t>(i)]);
  EXPECT_LT(engine->frame() - start, 80);
  EXPECT_EQ(times_played("game_8_mg2_fabric_selection_wrong"), 1) << "not started over";
  tap_roll(roll_named("green"));
  EXPECT_EQ(times_played("game_8_mg2_fabric_selection_right"), 1);
  frames(6 * 60);
  EXPECT_EQ(ear_->most_at_once(), 1);
  EXPECT_GE(ear_->heard("game_8_mg2_fabric_selection_right").seconds() + 1.5 / 60,
            ear_->length("game_8_mg2_fabric_selection_right"));
}

// The next-stage button tapped while the colour's line is still said: the child has acted on it,
// so it fades out and the closed curtain does not stand still waiting for it (touch stays frozen
// while the curtain plays, as nothing under it is to be touched).
TEST_F(FabricHeard, TappingOnWhileTheColoursLineIsSaidEndsItAndTheCurtainGoesOn) {
  open_fabrics(stuf_bear);
  wait_for_rolls();
  tap_roll(*wrong_rolls()[0]);
  auto* button = scene().first<g8_stuf_btn_next_lvl>();
  for (int i = 0; i < 60 && !button->mt_enable; ++i) frames(1);
  tap(button->pos, 2, 1);
  const std::string line = "game_8_mg2_fabric_selection_wrong";
  int still = 0;
  for (int i = 0; i < 10 * 60 && scene().current_screen() == "rm_8_stuffed_1"; ++i) {
    frames(1);
    auto* curtain = scene().first<end_anim>();
    if (curtain) {
      EXPECT_TRUE(scene().first<mtPool>()->mt_freeze()) << "the curtain freezes touch";
    }
    if (curtain && curtain->holding()) ++still;
  }
  EXPECT_NE(scene().current_screen(), "rm_8_stuffed_1");
  EXPECT_LT(still, 18) << "the closed curtain stood still for " << still << " frames";
  EXPECT_LT(ear_->heard(line).seconds() + 0.5, ear_->length(line)) << "the line was cut short";
}

// A damaged pack's line claims hours (its header says 2^62 samples in a file long enough to hold
// hours of sound): tapping on ends it like any line, and the next stage comes and answers a
// child's taps.
TEST_F(FabricHeard, ALineClaimingHoursEndsWhenTheChildTapsOn) {
  const std::string line = "game_8_mg2_fabric_selection_wrong";
  ASSERT_TRUE(
      write_file_atomically(data.path() / "en" / (line + ".ogg"),
                            testing::fake_ogg_bytes(std::uint64_t{1} << 62, 44100, 200 * 1000)));
  open_fabrics(stuf_bear);
  wait_for_rolls();
  tap_roll(*wrong_rolls()[0]);
  auto* button = scene().first<g8_stuf_btn_next_lvl>();
  for (int i = 0; i < 60 && !button->mt_enable; ++i) frames(1);
  tap(button->pos, 2, 1);
  int frames_left = 0;
  while (scene().current_screen() == "rm_8_stuffed_1" && frames_left < 10 * 60) {
    tap({512, 300}, 2, 1);  // a child tapping away at the closing curtain
    frames_left += 2;
  }
  EXPECT_NE(scene().current_screen(), "rm_8_stuffed_1");
  EXPECT_LE(frames_left, 3 * 60);
  EXPECT_EQ(logs.count(LogLevel::warning, "longer than any line"), 0u);
  for (int i = 0; i < 300 && scene().first<mtPool>()->mt_freeze(); ++i) frames(1);
  EXPECT_FALSE(scene().first<mtPool>()->mt_freeze()) << "the next stage answers touch";
}

}  // namespace
}  // namespace wk::game
