// Filling and decorating by touches: tufts dropped near the toy fill it, a tuft dropped short
// flies back, the bag gives way to the tray, accessories come in groups and land on their own
// spots, the choice accessory removes the others, and the stage ends in packaging.
#include "game/menu/fairy_helper.h"
#include "game/workshop/stuffed/g8_stuf_4_control.h"
#include "game/workshop/stuffed/g8_stuf_accessory.h"
#include "game/workshop/stuffed/g8_stuf_fill_toy.h"
#include "game/workshop/stuffed/g8_stuf_wool.h"
#include "game/workshop/stuffed/g8_stuf_wool_beg.h"
#include "stuffed_fixture.h"

namespace wk::game {
namespace {

class Filling : public testing::StuffedFixture {
 protected:
  g8_stuf_4_control& control() { return *scene().first<g8_stuf_4_control>(); }
  std::vector<g8_stuf_wool*> tufts() { return scene().all<g8_stuf_wool>(); }
  std::vector<g8_stuf_accessory*> accessories() { return scene().all<g8_stuf_accessory>(); }
  // A finger takes the tuft it lands on at `tuft`'s centre (tufts overlap at the bag) and drops
  // it with its centre `off` from the toy centre; gives the tuft that was carried.
  g8_stuf_wool* drop_tuft(g8_stuf_wool& tuft, Vec2 off) {
    const Vec2 from = tuft.pos;
    press(0, from);
    frames(1);
    g8_stuf_wool* held = nullptr;
    for (auto* t : tufts())
      if (t->md == 1) held = t;
    if (!held) {
      ADD_FAILURE() << "no tuft was taken";
      release(0, from);
      frames(1);
      return nullptr;
    }
    const Vec2 grip = from - held->pos;
    const Vec2 to = control().toy_centre + off + grip;
    for (int i = 1; i <= 6; ++i) {
      move(0, from + (to - from) * (static_cast<float>(i) / 6));
      frames(1);
    }
    release(0, to);
    frames(30);
    return held;
  }
  // Fills the toy with two tufts and waits for the first accessory group to be touchable.
  void fill_and_open_tray() {
    drop_tuft(*tufts()[0], {0, 0});
    drop_tuft(*tufts()[0], {0, 0});
    for (int i = 0; i < 120; ++i) {
      frames(1);
      const auto a = accessories();
      if (!a.empty() && a[0]->mt_enable) return;
    }
    FAIL() << "no accessory became touchable";
  }
  std::vector<int> group() {
    std::vector<int> indices;
    for (auto* a : accessories())
      if (!a->placed) indices.push_back(a->spr_numb);
    return indices;
  }
  void place(g8_stuf_accessory& a, Vec2 off = {0, 0}) {
    drag_finger(a.pos, control().toy_centre + off);
    frames(40);
  }
  g8_stuf_accessory* unplaced(int index) {
    for (auto* a : accessories())
      if (!a->placed && a->spr_numb == index) return a;
    return nullptr;
  }
};

TEST_F(Filling, ATuftLandsUnder220UnitsAndFliesBackAt220) {
  open_stage("rm_8_stuffed_4", stuf_bear);
  g8_stuf_wool* tuft = drop_tuft(*tufts()[0], {220, 0});
  ASSERT_NE(tuft, nullptr);
  EXPECT_EQ(tuft->pos, tuft->home);
  EXPECT_EQ(tuft->depth, -1);
  EXPECT_EQ(times_played("snd_return"), 1);
  for (auto* t : tufts()) EXPECT_TRUE(t->mt_enable);
  EXPECT_EQ(control().stage, 0);
  drop_tuft(*tuft, {219, 0});
  EXPECT_EQ(control().stage, 1);
  EXPECT_EQ(tufts().size(), 2u);
  EXPECT_EQ(times_played("snd_wool_fill"), 1);
  EXPECT_EQ(scene().first<g8_stuf_fill_toy>()->fill_step, 1);
}

TEST_F(Filling, TwoTuftsFillTheToyAndTheSpareFadesWithTheBag) {
  game->globals.toy_sel_col = Color::from_rgb8(102, 160, 16);
  open_stage("rm_8_stuffed_4", stuf_bear);
  const auto* fill_toy = scene().first<g8_stuf_fill_toy>();
  EXPECT_EQ(fill_toy->tint, game->globals.toy_sel_col);
  EXPECT_EQ(fill_toy->picture->name, "games/rm_8/filling/bear_0.png");
  fill_and_open_tray();
  EXPECT_EQ(fill_toy->picture->name, "games/rm_8/filling/bear_2.png");
  EXPECT_TRUE(tufts().empty());
  EXPECT_EQ(scene().first<g8_stuf_wool_beg>(), nullptr);
  EXPECT_FLOAT_EQ(control().tray_alpha, 0.6f);
  EXPECT_EQ(times_played("game_8_mg2_decorate"), 1);
  EXPECT_EQ(group(), (std::vector<int>{5, 4}));
}

// A quick child fills the toy before the filling task has been said to its end: the tray opens
// and the accessories come at once, but the decorating task waits for the filling line to end
// instead of cutting it.
TEST_F(Filling, TheDecoratingTaskWaitsForTheFillingTaskToEnd) {
  const double fill_seconds = 4.7;
  ASSERT_TRUE(testing::write_fake_ogg(data.path() / "en" / "game_8_mg2_fill_with_filler.ogg",
                                      fill_seconds));
  open_stage("rm_8_stuffed_4", stuf_bear);
  const std::int64_t started = engine->frame();
  const auto hearing = [&](std::string_view line) {
    for (const std::string& p : platform->audio.playing_paths())
      if (p.ends_with("en/" + std::string(line) + ".ogg")) return true;
    return false;
  };
  ASSERT_TRUE(hearing("game_8_mg2_fill_with_filler"));
  fill_and_open_tray();
  EXPECT_LT(engine->frame() - started, 3 * 60) << "the child was quick";
  EXPECT_TRUE(hearing("game_8_mg2_fill_with_filler"));
  EXPECT_EQ(times_played("game_8_mg2_decorate"), 0);
  std::int64_t decorate_from = -1;
  for (int i = 0; i < 6 * 60 && decorate_from < 0; ++i) {
    frames(1);
    if (times_played("game_8_mg2_decorate") > 0) {
      decorate_from = engine->frame();
      EXPECT_FALSE(hearing("game_8_mg2_fill_with_filler")) << "both lines at once";
    }
  }
  ASSERT_GE(decorate_from, 0) << "the decorating task was never said";
  EXPECT_GE(decorate_from - started, static_cast<std::int64_t>(fill_seconds * 60))
      << "the filling task was cut short";
  EXPECT_LE(decorate_from - started, static_cast<std::int64_t>(fill_seconds * 60) + 15);
  frames(120);
  EXPECT_EQ(times_played("game_8_mg2_decorate"), 1);
}

struct GroupCase {
  int toy;
  std::vector<std::vector<int>> groups;
};

TEST_F(Filling, AccessoriesComeInTheToysGroupsWithTheChoiceLast) {
  const std::vector<GroupCase> cases{
      {stuf_elephant, {{3, 2, 1, 0}}},
      {stuf_chicken, {{7, 6, 5}, {4}, {3, 2, 1, 0}}},
      {stuf_penguin, {{9, 8, 7}, {6, 5, 4}, {3, 2, 1, 0}}},
      {stuf_pig, {{4}, {3, 2, 1, 0}}},
  };
  for (const GroupCase& c : cases) {
    open_stage("rm_8_stuffed_4", c.toy);
    fill_and_open_tray();
    for (const auto& expected : c.groups) {
      frames(20);
      EXPECT_EQ(group(), expected) << stuffed_toy_names[c.toy];
      if (expected.size() == 4) break;
      // The next group waits until every member of this one is placed.
      for (size_t left = expected.size(); left > 0; --left) {
        EXPECT_EQ(group().size(), left) << stuffed_toy_names[c.toy];
        place(*unplaced(group()[0]));
      }
    }
  }
}

TEST_F(Filling, AnAccessoryLandsOnItsOwnSpotAndTheGiraffesManeGoesBehind) {
  open_stage("rm_8_stuffed_4", stuf_giraffe);
  fill_and_open_tray();
  g8_stuf_accessory& mane = *unplaced(6);
  place(mane, {100, 100});
  EXPECT_TRUE(mane.placed);
  EXPECT_EQ(mane.pos, control().toy_centre + (Vec2{7, -66}));
  EXPECT_EQ(mane.depth, -1);
  EXPECT_FALSE(mane.mt_enable);
  g8_stuf_accessory& horns = *unplaced(4 + 1);
  place(horns);
  EXPECT_EQ(horns.depth, -3);
}

// Extras that look the same are found from the tables; either of a pair goes to the spot of the
// two nearer where it is dropped, and the other one then takes the spot left.
TEST_F(Filling, OfTwoAccessoriesThatLookTheSameEitherTakesTheSpotItIsDroppedOn) {
  std::vector<std::pair<int, std::pair<int, int>>> pairs;
  for (int toy = 0; toy < stuffed_toy_count; ++toy)
    for (int a = 0; a < max_accessory_pictures; ++a)
      for (int b = a + 1; b < max_accessory_pictures; ++b)
        if (extras_alike(stuffed_toys[toy], a, b)) pairs.push_back({toy, {a, b}});
  ASSERT_EQ(pairs, (std::vector<std::pair<int, std::pair<int, int>>>{{stuf_penguin, {5, 6}}}))
      << "the penguin's feet";
  for (const auto& [toy, pair] : pairs) {
    const auto [a, b] = pair;
    open_stage("rm_8_stuffed_4", toy);
    fill_and_open_tray();
    for (int i = 0; i < 3 && !unplaced(b); ++i) {
      frames(20);
      while (!group().empty() && !unplaced(b)) place(*unplaced(group()[0]));
    }
    frames(20);
    const StuffedToySpec& info = stuffed_toys[toy];
    const Vec2 spot_a = control().toy_centre + accessory_spot(info, a);
    const Vec2 spot_b = control().toy_centre + accessory_spot(info, b);
    // The second of the pair dropped on the first one's spot stays there, as the first.
    g8_stuf_accessory& second = *unplaced(b);
    drag_finger(second.pos, spot_a);
    frames(40);
    EXPECT_TRUE(second.placed);
    EXPECT_EQ(second.pos, spot_a);
    EXPECT_EQ(second.spr_numb, a);
    // The other one, dropped on that same spot, goes to the one left.
    g8_stuf_accessory* first = unplaced(b);
    ASSERT_NE(first, nullptr) << "the first one took the second one's number";
    drag_finger(first->pos, spot_a + Vec2{0, 10});
    frames(40);
    EXPECT_TRUE(first->placed);
    EXPECT_EQ(first->pos, spot_b);
    EXPECT_EQ(times_played("snd_return"), 0);
  }
}

// The tray is pale, so dark and brown accessories stand out on it; a small accessory (the
// chick's beak) waits there enlarged, touch boxes apart, and shrinks to its own size on its spot.
TEST_F(Filling, SmallAccessoriesWaitEnlargedInThePaleTrayAndShrinkOntoTheirSpot) {
  open_stage("rm_8_stuffed_4", stuf_chicken);
  fill_and_open_tray();
  frames(20);
  bool tray_drawn = false;
  for (const auto& r : platform->renderer.last_frame_on(engine->frame_surface()))
    if (r.name == "<decorating tray>") {
      tray_drawn = true;
      EXPECT_EQ(r.tint, deco_tray_colour);
      EXPECT_FLOAT_EQ(r.opacity, deco_tray_shown_opacity);
    }
  EXPECT_TRUE(tray_drawn);
  ASSERT_EQ(group(), (std::vector<int>{7, 6, 5}));
  std::vector<Rect> boxes;
  for (auto* a : accessories()) {
    const PictureSize size = stuffed_toys[stuf_chicken].accessories[a->spr_numb].size;
    EXPECT_FLOAT_EQ(a->scale.x, accessory_tray_scale(size));
    EXPECT_GE(std::max(size.w, size.h) * a->scale.x, 60);
    boxes.push_back(*a->touch_box());
    EXPECT_GE(boxes.back().w, accessory_box_w - 1);
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_LE(boxes[i].y + boxes[i].h, boxes[j].y + 0.5f) << "touch boxes " << i << ", " << j;
  g8_stuf_accessory& beak = *unplaced(6);
  EXPECT_GT(beak.scale.x, 2);
  place(beak);
  EXPECT_TRUE(beak.placed);
  EXPECT_EQ(beak.scale, (Vec2{1, 1}));
  EXPECT_EQ(beak.pos, control().toy_centre + accessory_spot(stuffed_toys[stuf_chicken], 6));
}

TEST_F(Filling, TheHaresCarrotShowsItsTrayPictureUntilWorn) {
  open_stage("rm_8_stuffed_4", stuf_hare);
  fill_and_open_tray();
  g8_stuf_accessory& carrot = *unplaced(5);
  EXPECT_EQ(carrot.picture->name, "games/rm_8/accessories/a_5_6.png");
  place(carrot);
  EXPECT_EQ(carrot.picture->name, "games/rm_8/accessories/a_5_5.png");
  EXPECT_EQ(carrot.pos, control().toy_centre + (Vec2{62, 72}));
}

TEST_F(Filling, AnAccessoryDroppedFarFliesBackToTheTray) {
  open_stage("rm_8_stuffed_4", stuf_frog);
  fill_and_open_tray();
  g8_stuf_accessory& a = *accessories()[0];
  const Vec2 tray = a.tray;
  place(a, {220, 0});
  EXPECT_FALSE(a.placed);
  EXPECT_EQ(a.pos, tray);
  EXPECT_EQ(times_played("snd_return"), 1);
  for (auto* other : accessories()) EXPECT_TRUE(other->mt_enable);
}

TEST_F(Filling, PlacingAChoiceRemovesTheOthersAndTheStageEndsInPackaging) {
  game->globals.toy_acces_n = 0;
  open_stage("rm_8_stuffed_4", stuf_frog);
  fill_and_open_tray();
  place(*unplaced(2));
  EXPECT_EQ(game->globals.toy_acces_n, 2);
  ASSERT_EQ(accessories().size(), 1u);
  EXPECT_TRUE(control().level_end);
  for (int i = 0; i < 200 && curtain_target().empty(); ++i) frames(1);
  EXPECT_EQ(praise_played(), 1);
  EXPECT_EQ(curtain_target(), "rm_8_stuffed_packaging");
}

TEST_F(Filling, TheHintPointsAtATuftThenAtAnAccessory) {
  open_stage("rm_8_stuffed_4", stuf_elephant);
  const fairy_helper& fairy = *scene().first<fairy_helper>();
  frames(12 * 60 - 2);
  EXPECT_FALSE(fairy.shown());
  frames(3);
  EXPECT_TRUE(fairy.shown());
  EXPECT_EQ(fairy.help_snd, "game_8_mg2_fill_with_filler_repeat");
  EXPECT_EQ(fairy.x_dest, control().toy_centre.x);
  // A press on a tuft hides her and stops the timer until the tuft has landed.
  press(0, tufts()[0]->pos);
  frames(1);
  EXPECT_FALSE(control().timer_running(10));
  release(0, tufts()[0]->pos);
  frames(30);
  EXPECT_EQ(control().timer_left(10) > 9 * 60, true);
  fill_and_open_tray();
  frames(14 * 60 + 2);
  EXPECT_EQ(fairy.help_snd, "game_8_mg2_decorate_repeat");
}

}  // namespace
}  // namespace wk::game
