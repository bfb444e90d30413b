// The stuffed toy choice by frames: nine entries present the nine animals once each, the master
// names the toy, and the curtain leads on to the fabric choice without a touch.
#include <set>

#include "game/menu/blacksmith.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "stuffed_fixture.h"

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

}  // namespace
}  // namespace wk::game
