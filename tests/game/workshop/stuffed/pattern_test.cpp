// The pattern stage by touches: paper pieces snap onto their outlines or fly home, pairs follow
// one another, the scissors cut each piece once round at their pace, and the cut pieces fly to
// the master before the curtain leads to sewing.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "game/menu/fairy_helper.h"
#include "game/workshop/stuffed/cut_contour_table.h"
#include "game/workshop/stuffed/g8_stuf_2_control.h"
#include "game/workshop/stuffed/g8_stuf_cloth.h"
#include "game/workshop/stuffed/g8_stuf_cut_point_writer.h"
#include "game/workshop/stuffed/g8_stuf_pattern.h"
#include "game/workshop/stuffed/g8_stuf_scissors.h"
#include "game/workshop/stuffed/pattern_kinds.h"
#include "game/workshop/stuffed/pattern_table.h"
#include "platform/ini.h"
#include "stuffed_fixture.h"

namespace wk::game {
namespace {

class Pattern : public testing::StuffedFixture {
 protected:
  virtual std::vector<int> toys_played() const { return {stuf_bear, stuf_chicken}; }
  // The pieces' pictures of the toys played here, each as large as its contour (and a margin),
  // so snap circles are as in play.
  void write_art() override {
    StuffedFixture::write_art();
    write_picture(pattern_board_picture, pattern_board_size);
    for (int toy : toys_played()) {
      const std::string_view name = stuffed_toy_names[static_cast<size_t>(toy)];
      const FabricLayout& layout = fabric_layouts[static_cast<size_t>(toy)];
      for (int i = 0; i < layout.parts; ++i) write_picture(cloth_part_picture(name, i), 60, 60);
      for (int i = 0; i < layout.pieces; ++i) {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (Vec2 p : cut_contour(toy, i)) {
          x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
          y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        const int w = static_cast<int>(x1 - x0) + 10, h = static_cast<int>(y1 - y0) + 10;
        for (const std::string& path : {pattern_picture(name, i), dot_line_picture(name, i),
                                        tissue_picture(name, i), tissue_fly_picture(name, i)})
          write_picture(path, w, h);
      }
    }
  }

  g8_stuf_2_control& control() { return *scene().first<g8_stuf_2_control>(); }
  std::vector<g8_stuf_pattern*> pieces() { return scene().all<g8_stuf_pattern>(); }
  g8_stuf_pattern* piece(int n) {
    for (auto* p : pieces())
      if (p->numb == n) return p;
    return nullptr;
  }
  Vec2 target(const g8_stuf_pattern& p) { return {p.tar_x, p.tar_y}; }
  Vec2 home(const g8_stuf_pattern& p) { return {p.strt_x, p.strt_y}; }

  // Waits (up to `limit` frames) until `done` holds.
  template <class F>
  bool wait_for(F done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
  // Drags piece n from where it is onto its outline and lets it settle there.
  void lay(int n) {
    ASSERT_TRUE(wait_for([&] { return piece(n) && piece(n)->mt_enable; })) << "piece " << n;
    g8_stuf_pattern& p = *piece(n);
    drag_finger(p.pos, target(p), 10);
    ASSERT_TRUE(wait_for([&] { return p.pos == target(p) && p.placed; })) << "piece " << n;
  }
};

TEST_F(Pattern, APieceSnapsTheMomentItsCentreEntersItsCircleAndGlidesHome) {
  open_stage("rm_8_stuffed_2", stuf_bear);
  ASSERT_TRUE(wait_for([&] { return piece(0) && piece(0)->mt_enable; }));
  EXPECT_EQ(pieces().size(), 2u);
  EXPECT_EQ(piece(0)->pos, (Vec2{130, 240}));
  EXPECT_EQ(piece(1)->pos, (Vec2{130, 440}));
  g8_stuf_pattern& p = *piece(0);
  const Vec2 from = p.pos;
  press(0, from);
  frames(1);
  EXPECT_FALSE(piece(1)->mt_enable) << "the other piece cannot be touched while one is held";
  // The finger walks towards the outline and stops as soon as the piece has been taken from it.
  const Vec2 to = target(p);
  int steps = 0;
  for (; steps < 40 && !p.placed; ++steps) {
    move(0, from + (to - from) * (static_cast<float>(steps + 1) / 40));
    frames(1);
  }
  ASSERT_TRUE(p.placed) << "it snapped without the finger lifting";
  EXPECT_LE(distance(from + (to - from) * (static_cast<float>(steps) / 40), to), p.tar_rad + 1);
  EXPECT_FALSE(p.mt_enable);
  EXPECT_EQ(p.md, 0);
  frames(60);
  release(0, p.pos);
  frames(2);
  EXPECT_EQ(p.pos, to);
  EXPECT_EQ(times_played("snd_pattern_arrive"), 1);
  EXPECT_EQ(times_played("snd_return"), 0) << "a snapped piece hears no release";
  EXPECT_TRUE(piece(1)->mt_enable);
  EXPECT_EQ(control().pattern_placed, 1);
}

TEST_F(Pattern, APieceDroppedElsewhereFliesHomeAndOneDroppedNearHomeJumpsThere) {
  open_stage("rm_8_stuffed_2", stuf_bear);
  ASSERT_TRUE(wait_for([&] { return piece(0) && piece(0)->mt_enable; }));
  g8_stuf_pattern& p = *piece(0);
  const Vec2 start = p.pos;
  drag_finger(start, {300, 520});
  EXPECT_TRUE(p.back);
  EXPECT_FALSE(p.mt_enable);
  EXPECT_FALSE(piece(1)->mt_enable) << "nothing else is touched while it flies home";
  EXPECT_EQ(times_played("snd_return"), 1);
  ASSERT_TRUE(wait_for([&] { return !p.back; }, 120));
  EXPECT_EQ(p.pos, start);
  EXPECT_TRUE(p.mt_enable);
  EXPECT_TRUE(piece(1)->mt_enable);
  EXPECT_FALSE(p.placed);

  drag_finger(start, start + Vec2{10, 6});
  EXPECT_EQ(p.pos, start) << "less than 15 units from home it jumps back at once";
  EXPECT_FALSE(p.back);
  EXPECT_TRUE(p.mt_enable);
  EXPECT_EQ(times_played("snd_return"), 1);
}

TEST_F(Pattern, PairsFollowEachOtherAndTheCutLineComesAfterTheLastPiece) {
  for (const auto& [toy, count] : {std::pair{stuf_bear, 6}, std::pair{stuf_chicken, 4}}) {
    SCOPED_TRACE(toy);
    const int lines_before = times_played("game_8_mg2_cut_the_pieces_new");
    open_stage("rm_8_stuffed_2", toy);
    for (int n = 0; n < count; ++n) {
      EXPECT_EQ(static_cast<int>(pieces().size()), std::min(count, (n / 2 + 1) * 2));
      lay(n);
    }
    EXPECT_EQ(control().pattern_placed, count);
    EXPECT_EQ(static_cast<int>(pieces().size()), count);
    EXPECT_TRUE(wait_for([&] { return control().cutting(); }));
    EXPECT_TRUE(wait_for(
        [&] { return times_played("game_8_mg2_cut_the_pieces_new") == lines_before + 1; }, 120));
  }
}

TEST_F(Pattern, EveryPieceIsCutOnceThenThePiecesFlyToTheMasterAndTheCurtainLeadsToSewing) {
  open_stage("rm_8_stuffed_2", stuf_chicken);
  for (int n = 0; n < 4; ++n) lay(n);
  ASSERT_TRUE(wait_for([&] { return piece(0)->second_phase && piece(0)->mt_enable; }));

  // Left alone, the fairy points at the first piece still to cut.
  frames(pattern_first_hint_frames + 1);
  const fairy_helper* fairy = scene().first<fairy_helper>();
  ASSERT_NE(fairy, nullptr);
  EXPECT_EQ(fairy->state, 1);

  for (int n = 0; n < 4; ++n) {
    g8_stuf_pattern& p = *piece(n);
    tap(p.pos, 2, 1);
    ASSERT_EQ(scene().count<g8_stuf_scissors>(), 1u);
    if (n < 3) {
      tap(piece(n + 1)->pos, 2, 1);  // a tap while the scissors cut does nothing
      EXPECT_EQ(scene().count<g8_stuf_scissors>(), 1u);
      EXPECT_FALSE(piece(n + 1)->cut_fading());
    }
    ASSERT_TRUE(wait_for([&] { return scene().count<g8_stuf_scissors>() == 0; }, 900));
    EXPECT_EQ(control().cuted_parts, n + 1);
    EXPECT_FALSE(p.mt_enable);
    EXPECT_EQ(p.alpha, 1) << "the cut fabric piece shows";
    g8_stuf_cloth& cloth = *control().cloth();
    frames(8);  // the dotted line fades a little longer than the scissors
    EXPECT_EQ(cloth.cloth_p_x[static_cast<size_t>(n)], 0) << "its part left the fabric";
    if (n < 3) {
      EXPECT_EQ(cloth.opacity, 1) << "the rest of the fabric waits for the last piece";
      EXPECT_TRUE(piece(n + 1)->mt_enable);
    }
  }
  // The praise is made longer than the master's joy: the curtain waits for the praise.
  for (int i = 1; i <= 10; ++i)
    ASSERT_TRUE(testing::write_fake_ogg(
        data.path() / "en" / ("inspiration_yes_" + std::to_string(i) + ".ogg"), 3.0));
  ASSERT_TRUE(wait_for([&] { return control().cloth()->opacity <= 0; }, 60));
  for (auto* p : pieces()) EXPECT_EQ(p->alpha2, 1) << "every piece shows its flying picture";
  frames(pattern_take_off_frames - 2);
  for (auto* p : pieces()) EXPECT_FALSE(p->end_round) << "they take off a second later";
  ASSERT_TRUE(wait_for([&] { return piece(0)->landed(); }, 200));
  EXPECT_EQ(times_played("snd_pattern_show"), 1);
  EXPECT_EQ(praise_played(), 1);
  const auto praised = engine->frame();
  EXPECT_TRUE(wait_for([&] { return curtain_target() == "rm_8_stuffed_3"; }, 300));
  EXPECT_GE(engine->frame() - praised, 3 * 60) << "the curtain came before the praise had ended";
  EXPECT_EQ(control().cuted_parts, 4);
}

// Pieces that look the same (the giraffe's legs, the pig's ears, a pair of feet) are found from
// their cutting lines, and a child may lay any of them on any of their outlines: each such piece
// is dropped on the last free outline of its kind. It stays there, and from then on it is the
// piece of that place: it is cut along that place's line and leaves that part of the fabric.
class PatternTwins : public Pattern {
 protected:
  // The toys with pieces that look the same.
  std::vector<int> toys_played() const override {
    std::vector<int> toys;
    for (int toy = 0; toy < stuffed_toy_count; ++toy)
      for (int i = 0; i < max_pattern_pieces; ++i)
        if (pattern_kind(toy, i) >= 0 && pattern_kind(toy, i) != i) {
          toys.push_back(toy);
          break;
        }
    return toys;
  }
};

TEST_F(PatternTwins, APieceLaidOnTheOutlineOfOneThatLooksTheSameStaysAndBecomesThatPiece) {
  const std::vector<int> toys = toys_played();
  EXPECT_EQ(toys, (std::vector<int>{stuf_elephant, stuf_giraffe, stuf_hare, stuf_pig}))
      << "the elephant's and the hare's feet, the hare's arms, the giraffe's legs, the pig's ears";
  // The hare's two arms are one oval, like the giraffe's four legs.
  EXPECT_EQ((std::array{pattern_kind(stuf_hare, 3), pattern_kind(stuf_hare, 5)}),
            (std::array{2, 4}));
  EXPECT_EQ((std::array{pattern_kind(stuf_giraffe, 3), pattern_kind(stuf_giraffe, 4),
                        pattern_kind(stuf_giraffe, 5)}),
            (std::array{2, 2, 2}));
  for (int toy : toys) {
    const int count = fabric_layouts[static_cast<size_t>(toy)].pieces;
    std::vector<int> kind(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) kind[static_cast<size_t>(i)] = pattern_kind(toy, i);
    SCOPED_TRACE(stuffed_toy_names[static_cast<size_t>(toy)]);
    open_stage("rm_8_stuffed_2", toy);
    const int returns = times_played("snd_return");
    int swapped = 0;
    for (int laid = 0; laid < count; ++laid) {
      g8_stuf_pattern* p = nullptr;
      ASSERT_TRUE(wait_for([&] {
        for (auto* q : pieces())
          if (!p && q->mt_enable && !q->placed) p = q;
        return p != nullptr;
      }));
      // The last outline of its kind that nothing lies on yet.
      int place = p->numb;
      for (int i = 0; i < count; ++i) {
        if (kind[static_cast<size_t>(i)] != kind[static_cast<size_t>(p->numb)]) continue;
        bool taken = false;
        for (auto* q : pieces()) taken |= q->placed && q->numb == i;
        if (!taken) place = i;
      }
      swapped += place != p->numb;
      // The finger goes round the other free outlines of the kind, so the piece first meets the
      // one it is meant for (it snaps the moment it enters one).
      const Vec2 to = fabric_part_position(toy, place);
      auto clear = [&](Vec2 a, Vec2 b) {
        for (int i = 0; i < count; ++i) {
          if (i == place || kind[static_cast<size_t>(i)] != kind[static_cast<size_t>(p->numb)])
            continue;
          const Vec2 c = fabric_part_position(toy, i), d = b - a;
          const float t = std::clamp(
              ((c.x - a.x) * d.x + (c.y - a.y) * d.y) / std::max(1.0f, d.x * d.x + d.y * d.y), 0.0f,
              1.0f);
          if (distance(c, a + d * t) <= p->tar_rad + 5) return false;
        }
        return true;
      };
      const Vec2 from = p->pos;
      std::optional<Vec2> via;
      for (Vec2 w : {Vec2{to.x, 100}, Vec2{to.x + 300, to.y}, Vec2{to.x, 560}})
        if (!via && clear(from, w) && clear(w, to)) via = w;
      ASSERT_TRUE(via.has_value());
      press(0, from);
      frames(1);
      for (int i = 1; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 6;
        move(0, i <= 6 ? from + (*via - from) * t : *via + (to - *via) * (t - 1));
        frames(1);
      }
      release(0, to);
      frames(1);
      ASSERT_TRUE(p->placed) << "laid on the outline of piece " << place;
      EXPECT_EQ(p->numb, place);
      ASSERT_TRUE(wait_for([&] { return p->pos == fabric_part_position(toy, place); }));
    }
    EXPECT_GT(swapped, 0);
    EXPECT_EQ(times_played("snd_return"), returns) << "no piece flew back";
    std::vector<int> numbers;
    for (auto* q : pieces()) numbers.push_back(q->numb);
    std::sort(numbers.begin(), numbers.end());
    std::vector<int> every(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) every[static_cast<size_t>(i)] = i;
    EXPECT_EQ(numbers, every) << "every place has its piece once";

    // Cutting follows the places the pieces took.
    ASSERT_TRUE(wait_for([&] { return control().cutting(); }));
    for (int n = 0; n < count; ++n) {
      g8_stuf_pattern& q = *piece(n);
      ASSERT_TRUE(wait_for([&] { return q.mt_enable; }));
      tap(q.pos, 2, 1);
      const g8_stuf_scissors* scissors = scene().first<g8_stuf_scissors>();
      ASSERT_NE(scissors, nullptr);
      EXPECT_EQ(scissors->p_num, n);
      ASSERT_TRUE(wait_for([&] { return scene().count<g8_stuf_scissors>() == 0; }, 900));
      frames(20);
      EXPECT_EQ(control().cloth()->cloth_p_x[static_cast<size_t>(n)], 0);
    }
  }
}

// The scissors alone on an empty screen, going round a running track: two straight sides of
// 400 units joined by half circles of radius 30.
class Scissors : public testing::StuffedFixture {
 protected:
  static std::vector<Vec2> track() {
    std::vector<Vec2> points;
    for (int x = 100; x <= 500; x += 20) points.push_back({static_cast<float>(x), 330});
    for (int a = 1; a < 12; ++a) {
      const float t = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * a / 12;
      points.push_back({500 + 30 * std::cos(t), 300 - 30 * std::sin(t)});
    }
    for (int x = 500; x >= 100; x -= 20) points.push_back({static_cast<float>(x), 270});
    for (int a = 1; a < 12; ++a) {
      const float t = std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * a / 12;
      points.push_back({100 + 30 * std::cos(t), 300 - 30 * std::sin(t)});
    }
    return points;
  }
};

TEST_F(Scissors, TheyCut5Point6UnitsAFrameOnStraightsSlowInBendsAndEndOnceAtTheStart) {
  open_screen("rm_scissors_test", nullptr);
  frames(1);
  auto& scissors = scene().create<g8_stuf_scissors>({0, 0}, scissors_depth);
  const auto points = track();
  scissors.load_points(points);
  EXPECT_EQ(scissors.pos, points.front());
  std::vector<float> steps;
  Vec2 last = scissors.pos;
  int finished = 0;
  bool was_moving = true;
  for (int i = 0; i < 2000 && scene().count<g8_stuf_scissors>() > 0; ++i) {
    frames(1);
    if (scene().count<g8_stuf_scissors>() == 0) break;
    if (was_moving && !scissors.start_move) ++finished;
    was_moving = scissors.start_move;
    if (scissors.start_move) steps.push_back(distance(last, scissors.pos));
    last = scissors.pos;
  }
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(scene().count<g8_stuf_scissors>(), 0u) << "faded out and gone";
  ASSERT_GT(steps.size(), 100u);
  // Frames well inside the first straight side (it runs from x 100 to 500).
  for (size_t i = 5; i < 50; ++i) EXPECT_NEAR(steps[i], 5.6f, 0.05f) << "frame " << i;
  const float slowest = *std::min_element(steps.begin(), steps.end());
  EXPECT_LT(slowest, 3.0f) << "the half circles hold them back";
  float travelled = 0;
  for (float s : steps) travelled += s;
  EXPECT_NEAR(travelled, scissors.length, 6.0f) << "one lap, not more";
  EXPECT_EQ(last, points.front());
}

// The contour editor on an empty screen: a finger drags the nearest point, the keypad adds and
// removes points, S saves the list, G sends scissors round it.
TEST_F(Scissors, TheContourEditorMovesPointsAndSavesTheList) {
  open_screen("rm_editor_test", nullptr);
  frames(1);
  auto& editor = scene().create<g8_stuf_cut_point_writer>({0, 0}, -20);
  frames(1);
  ASSERT_EQ(editor.points.size(), cut_points_samples.size());
  const Vec2 first = cut_points_samples[0];
  press(0, first + Vec2{12, 5});  // within 30 units of the first sample
  frames(1);
  move(0, {420, 310});
  frames(2);
  release(0, {420, 310});
  frames(1);
  EXPECT_NEAR(editor.points[0].x, 420, 0.5f);
  EXPECT_NEAR(editor.points[0].y, 310, 0.5f);
  press(0, {900, 100});  // nothing near: no point moves
  frames(1);
  move(0, {910, 120});
  frames(1);
  release(0, {910, 120});
  frames(1);
  EXPECT_NEAR(editor.points[0].x, 420, 0.5f);

  key(Key::keypad_plus);
  frames(1);
  ASSERT_EQ(editor.points.size(), cut_points_samples.size() + 1);
  EXPECT_EQ(editor.points.back(), (cut_points_samples.back() - Vec2{50, 50}));
  for (int i = 0; i < 20; ++i) {
    key(Key::keypad_minus);
    frames(1);
  }
  EXPECT_EQ(editor.points.size(), 1u) << "the last point stays";
  key(Key::keypad_plus);
  frames(1);
  key(Key::keypad_plus);
  frames(1);
  key(Key::s);
  frames(1);
  const IniFile saved = IniFile::load(platform->platform().storage, cut_points_file);
  EXPECT_EQ(saved.get(cut_points_section, cut_points_key),
            std::optional<std::string>("[[420,310],[370,260],[320,210]]"));

  key(Key::g);
  frames(1);
  EXPECT_EQ(scene().count<g8_stuf_scissors>(), 1u);
}

TEST(CutContours, EveryToyHasOneContourPerPieceWithTheTabledCounts) {
  for (int toy = 0; toy < stuffed_toy_count; ++toy) {
    const FabricLayout& layout = fabric_layouts[static_cast<size_t>(toy)];
    for (int piece = 0; piece < max_pattern_pieces; ++piece) {
      const int expected = piece < layout.pieces ? cut_contour_counts[toy][piece] : 0;
      EXPECT_EQ(static_cast<int>(cut_contour(toy, piece).size()), expected)
          << "toy " << toy << " piece " << piece;
    }
    EXPECT_TRUE(cut_contour(toy, -1).empty());
  }
  EXPECT_TRUE(cut_contour(stuffed_toy_count, 0).empty());
}

}  // namespace
}  // namespace wk::game
