// The stuffed toy choice by frames: nine entries present the nine animals once each, the master
// names the toy, and the curtain leads on to the fabric choice without a touch.
#include <set>

#include "game/frame/end_anim.h"
#include "game/menu/blacksmith.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "stuffed_fixture.h"
#include "support/voice_ear.h"

namespace wk::game {
namespace {

class StuffedChoice : public testing::StuffedFixture {};

TEST_F(StuffedChoice, NineEntriesShowEachAnimalOnceThenANewCycleBegins) {
  std::set<int> seen;
  for (int entry = 0; entry < stuffed_toy_count; ++entry) {
    open_stage("rm_8_stuffed_0", 0);
    const Globals& g = game->globals;
    EXPECT_TRUE(seen.insert(g.toy_type).second) << "toy " << g.toy_type << " came twice";
    EXPECT_EQ(g.toy_sel.size(), static_cast<size_t>(stuffed_toy_count - entry - 1));
    EXPECT_EQ(g.toy_arr.size(), 9u);
    EXPECT_GE(g.toy_acces_n, 0);
    EXPECT_LE(g.toy_acces_n, 3);
    EXPECT_EQ(g.toy_sel_col, k_white);
    const g8_stuf_toy& figure = *scene().first<g8_stuf_toy>();
    EXPECT_EQ(figure.pos.y, g.toy_type == stuf_hare ? 280 : 290);
    EXPECT_EQ(figure.acces_req, 0);
    ASSERT_TRUE(figure.picture);
    EXPECT_EQ(figure.picture->name, stuffed_toys[g.toy_type].ready_picture);
  }
  EXPECT_EQ(seen.size(), 9u);
  open_stage("rm_8_stuffed_0", 0);
  EXPECT_EQ(game->globals.toy_sel.size(), 8u);
}

TEST_F(StuffedChoice, TheMasterNamesTheToyAndTheCurtainLeadsToTheFabrics) {
  open_stage("rm_8_stuffed_0", 0);
  const std::string line = "game_8_mg2_" + game->globals.toy_arr[game->globals.toy_type];
  for (int i = 0; i < 600 && curtain_target().empty(); ++i) frames(1);
  EXPECT_EQ(times_played(line), 1);
  EXPECT_EQ(curtain_target(), "rm_8_stuffed_1");
}

TEST_F(StuffedChoice, WithSoundOffTheMasterStillFinishes) {
  game->globals.sound = 0;
  open_stage("rm_8_stuffed_0", 0);
  for (int i = 0; i < 600 && curtain_target().empty(); ++i) frames(1);
  EXPECT_EQ(curtain_target(), "rm_8_stuffed_1");
}

// With the lines as spoken: the master names every animal to the end of his line before the
// curtain closes, not 1.2 s into it when his speaking tracks are over.
TEST_F(StuffedChoice, EachAnimalIsNamedToTheEndBeforeTheCurtainCloses) {
  testing::copy_spoken_english(data.path());
  testing::VoiceEar ear(platform->audio);
  scene().create<testing::EarObject>({0, 0}, 0, ear);
  for (int entry = 0; entry < stuffed_toy_count; ++entry) {
    open_stage("rm_8_stuffed_0", 0);
    const std::string line(stuffed_toys[game->globals.toy_type].presentation_line);
    std::int64_t curtain = -1;
    for (int i = 0; i < 60 * 15 && curtain < 0; ++i) {
      frames(1);
      if (scene().first<end_anim>()) curtain = engine->frame();
    }
    ASSERT_GE(curtain, 0) << line;
    EXPECT_GE(ear.heard(line).seconds() + 1.5 / 60, ear.length(line)) << line;
    EXPECT_GT(ear.length(line), 2.0) << line;
    EXPECT_LT(ear.heard(line).last, curtain) << line;
  }
  EXPECT_EQ(ear.most_at_once(), 1);
}

}  // namespace
}  // namespace wk::game
