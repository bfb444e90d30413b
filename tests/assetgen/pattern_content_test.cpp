// The pattern stage's cutting lines and the pictures drawn from them: every contour has its
// table's number of points, lies inside the cutting area, runs counterclockwise from its lowest
// point and keeps clear of the toy's other pieces; a real run of the kit draws every picture the
// stage names, the dotted lines lie on the contours, and the penguin's white cloth is white.
// The scissors and the sewing machine are checked where the game relies on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/stuffed_pattern.h"
#include "game/workshop/stuffed/cut_contour_table.h"
#include "game/workshop/stuffed/pattern_kinds.h"
#include "game/workshop/stuffed/pattern_table.h"
#include "game/workshop/stuffed/sewing_table.h"
#include "kit_run.h"
#include "platform/pixels.h"

namespace wk::assetgen {
namespace {

namespace fs = std::filesystem;

int pieces_of(int toy) {
  return game::fabric_layouts[static_cast<size_t>(toy)].pieces;
}
std::string name_of(int toy) {
  return std::string(game::stuffed_toy_names[static_cast<size_t>(toy)]);
}

// Twice the signed area in screen coordinates (y down): negative when the outline runs
// counterclockwise as seen on the screen.
double signed_area2(std::span<const Vec2> p) {
  double sum = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum;
}

bool inside(Vec2 q, const std::vector<Vec2>& polygon) {
  bool hit = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    if ((a.y > q.y) != (b.y > q.y) && q.x < a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y))
      hit = !hit;
  }
  return hit;
}

TEST(CutContours, EveryPieceHasItsCountAndUnknownOnesAreEmpty) {
  for (int toy = 0; toy < game::stuffed_toy_count; ++toy) {
    for (int piece = 0; piece < game::max_pattern_pieces; ++piece) {
      SCOPED_TRACE(name_of(toy) + " " + std::to_string(piece));
      const int count =
          game::cut_contour_counts[static_cast<size_t>(toy)][static_cast<size_t>(piece)];
      EXPECT_EQ(count > 0, piece < pieces_of(toy));
      EXPECT_EQ(game::cut_contour(toy, piece).size(), static_cast<size_t>(count));
    }
  }
  for (const auto& [toy, piece] : {std::pair{-1, 0}, std::pair{9, 0}, std::pair{0, -1},
                                   std::pair{0, 6}, std::pair{1, 4}, std::pair{6, 5}})
    EXPECT_TRUE(game::cut_contour(toy, piece).empty()) << toy << ", " << piece;
}

TEST(CutContours, HandDrawnRowsAreKeptExactly) {
  struct Row {
    int toy, piece;
    std::vector<Vec2> points;
  };
  const std::vector<Row> rows{
      {game::stuf_bear,
       2,
       {{584, 471}, {613, 470}, {636, 446}, {635, 416}, {611, 394}, {575, 403}, {561, 443}}},
      {game::stuf_pig,
       4,
       {{312, 413},
        {340, 418},
        {350, 411},
        {359, 380},
        {356, 356},
        {334, 340},
        {308, 356},
        {307, 386}}},
      {game::stuf_penguin,
       2,
       {{251, 459},
        {271, 458},
        {291, 438},
        {301, 421},
        {299, 397},
        {296, 366},
        {278, 379},
        {252, 406},
        {238, 439}}},
  };
  for (const Row& r : rows) {
    const std::span<const Vec2> got = game::cut_contour(r.toy, r.piece);
    EXPECT_TRUE(std::equal(got.begin(), got.end(), r.points.begin(), r.points.end()))
        << name_of(r.toy) << " " << r.piece;
  }
}

TEST(CutContours, EachRunsCounterclockwiseFromItsLowestPointInsideTheArea) {
  for (int toy = 0; toy < game::stuffed_toy_count; ++toy) {
    for (int piece = 0; piece < pieces_of(toy); ++piece) {
      SCOPED_TRACE(name_of(toy) + " " + std::to_string(piece));
      const std::span<const Vec2> points = game::cut_contour(toy, piece);
      ASSERT_GE(points.size(), 3u);
      EXPECT_LT(signed_area2(points), 0);
      float lowest = points[0].y;
      for (Vec2 p : points) {
        lowest = std::max(lowest, p.y);
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        EXPECT_TRUE(p.x >= 238 && p.x <= 654 && p.y >= 164 && p.y <= 520) << p.x << ", " << p.y;
      }
      EXPECT_LE(lowest - points[0].y, 25);
      // The curve the scissors follow, not only its points, stays inside the cutting area (up
      // to the rounding of reading it back at a quarter scale), and the piece lies round its
      // place on the fabric.
      const std::vector<Vec2> curve = piece_outline(toy, piece);
      ASSERT_FALSE(curve.empty());
      constexpr float e = 0.01f;
      float length = 0;
      for (size_t i = 0; i < curve.size(); ++i) {
        const Vec2 p = curve[i];
        EXPECT_TRUE(p.x >= 238 - e && p.x <= 654 + e && p.y >= 164 - e && p.y <= 520 + e)
            << p.x << ", " << p.y;
        const Vec2 d = curve[(i + 1) % curve.size()] - p;
        length += std::hypot(d.x, d.y);
      }
      EXPECT_TRUE(inside(game::fabric_part_position(toy, piece), curve));
      EXPECT_GT(length, 150);
      EXPECT_LT(length, 1000);
    }
  }
}

TEST(CutContours, PiecesOfAToyKeepClearOfEachOther) {
  for (int toy = 0; toy < game::stuffed_toy_count; ++toy) {
    std::vector<std::vector<Vec2>> curves;
    for (int piece = 0; piece < pieces_of(toy); ++piece)
      curves.push_back(piece_outline(toy, piece));
    for (size_t a = 0; a < curves.size(); ++a)
      for (size_t b = a + 1; b < curves.size(); ++b) {
        SCOPED_TRACE(name_of(toy) + " " + std::to_string(a) + " and " + std::to_string(b));
        float gap = 1e9f;
        for (Vec2 p : curves[a])
          for (Vec2 q : curves[b]) gap = std::min(gap, std::hypot(p.x - q.x, p.y - q.y));
        EXPECT_GT(gap, 3);
        EXPECT_FALSE(inside(curves[a][0], curves[b]));
        EXPECT_FALSE(inside(curves[b][0], curves[a]));
      }
  }
}

class PatternContent : public KitRun<PatternContent> {
 protected:
  static void SetUpTestSuite() { run_kit({"pattern", "stuffed_tools"}); }
};

struct Rgba {
  int r, g, b, a;
};
Rgba at(const Pixels& p, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * p.width + x) * 4;
  return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

TEST_F(PatternContent, EveryPictureTheStageNamesExistsCentredOnAWholePixel) {
  for (int toy = 0; toy < game::stuffed_toy_count; ++toy) {
    const std::string n = name_of(toy);
    std::vector<std::string> paths;
    for (int i = 0; i < game::fabric_layouts[static_cast<size_t>(toy)].parts; ++i)
      paths.push_back(game::cloth_part_picture(n, i));
    for (int i = 0; i < pieces_of(toy); ++i)
      for (const std::string& p : {game::dot_line_picture(n, i), game::tissue_picture(n, i),
                                   game::tissue_fly_picture(n, i), game::pattern_picture(n, i)})
        paths.push_back(p);
    for (const std::string& path : paths) {
      SCOPED_TRACE(path);
      const Pixels p = picture(path);
      ASSERT_FALSE(p.empty());
      EXPECT_EQ(p.width % 2, 0);
      EXPECT_EQ(p.height % 2, 0);
    }
  }
  const Pixels board = picture(game::pattern_board_picture);
  EXPECT_EQ(board.width, game::pattern_board_size.w);
  EXPECT_EQ(board.height, game::pattern_board_size.h);
  EXPECT_FALSE(picture(game::sewing_base_picture).empty());
}

TEST_F(PatternContent, DottedLinesLieOnTheContours) {
  for (int toy = 0; toy < game::stuffed_toy_count; ++toy) {
    for (int piece = 0; piece < pieces_of(toy); ++piece) {
      SCOPED_TRACE(name_of(toy) + " " + std::to_string(piece));
      const Pixels p = picture(game::dot_line_picture(name_of(toy), piece));
      ASSERT_FALSE(p.empty());
      // The picture is drawn centred on the piece's place: screen point -> pixel.
      const Vec2 pos = game::fabric_part_position(toy, piece);
      const Vec2 corner{pos.x - p.width / 2.0f, pos.y - p.height / 2.0f};
      for (Vec2 s : game::cut_contour(toy, piece)) {
        bool ink = false;
        for (int dy = -2; dy <= 2 && !ink; ++dy)
          for (int dx = -2; dx <= 2 && !ink; ++dx) {
            if (dx * dx + dy * dy > 4) continue;
            const int x = static_cast<int>(std::floor(s.x - corner.x)) + dx;
            const int y = static_cast<int>(std::floor(s.y - corner.y)) + dy;
            if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
            const Rgba c = at(p, x, y);
            ink = c.a >= 128 && std::max({c.r, c.g, c.b}) < 130;
          }
        EXPECT_TRUE(ink) << "no ink near " << s.x << ", " << s.y;
      }
      // And away from the line the picture is clear: the piece's place itself.
      EXPECT_EQ(at(p, p.width / 2, p.height / 2).a, 0);
    }
  }
}

// A laid paper pattern hides its dotted line completely: every inked pixel of the line lies
// under opaque paper (both pictures are drawn centred on the piece's place).
TEST_F(PatternContent, PaperPatternsCoverTheirDottedLines) {
  for (int toy = 0; toy < game::stuffed_toy_count; ++toy) {
    for (int piece = 0; piece < pieces_of(toy); ++piece) {
      SCOPED_TRACE(name_of(toy) + " " + std::to_string(piece));
      const Pixels line = picture(game::dot_line_picture(name_of(toy), piece));
      const Pixels paper = picture(game::pattern_picture(name_of(toy), piece));
      ASSERT_FALSE(line.empty());
      ASSERT_FALSE(paper.empty());
      const int ox = (paper.width - line.width) / 2, oy = (paper.height - line.height) / 2;
      int uncovered = 0, inked = 0;
      for (int y = 0; y < line.height; ++y)
        for (int x = 0; x < line.width; ++x) {
          if (at(line, x, y).a == 0) continue;
          ++inked;
          const int px = x + ox, py = y + oy;
          uncovered += px < 0 || py < 0 || px >= paper.width || py >= paper.height ||
                       at(paper, px, py).a < 255;
        }
      EXPECT_GT(inked, 100);
      EXPECT_EQ(uncovered, 0);
    }
  }
}

// How two pictures, laid centre on centre, differ: the share of the shown pixels that a child
// would see differ, and the number of pixels that differ at all.
struct Unlike {
  double share = 1;
  int pixels = 0;
};
Unlike unlike(const Pixels& a, const Pixels& b) {
  const int w = std::max(a.width, b.width), h = std::max(a.height, b.height);
  int shown = 0, differ = 0, pixels = 0;
  auto get = [&](const Pixels& p, int x, int y) {
    x -= (w - p.width) / 2, y -= (h - p.height) / 2;
    return x < 0 || y < 0 || x >= p.width || y >= p.height ? Rgba{} : at(p, x, y);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba c = get(a, x, y), d = get(b, x, y);
      const int most = std::max(
          {std::abs(c.a - d.a), std::abs(c.r - d.r), std::abs(c.g - d.g), std::abs(c.b - d.b)});
      pixels += most > 8;
      if (c.a < 128 && d.a < 128) continue;
      ++shown;
      differ += std::abs(c.a - d.a) > 96 || std::abs(c.r - d.r) > 48 || std::abs(c.g - d.g) > 48 ||
                std::abs(c.b - d.b) > 48;
    }
  return {shown > 0 ? static_cast<double>(differ) / shown : 1.0, pixels};
}

// The same row of points, moved.
bool moved_copy(int toy, int a, int b) {
  const auto p = game::cut_contour(toy, a), q = game::cut_contour(toy, b);
  if (p.size() != q.size() || p.empty()) return false;
  for (size_t i = 0; i < p.size(); ++i)
    if (p[i] - p[0] != q[i] - q[0]) return false;
  return true;
}

// The game lets pieces of one shape trade places; their paper patterns must look the same, the
// pattern maker's tally marks included, and pieces of other shapes must not.
TEST_F(PatternContent, PiecesOfOneShapeHavePapersThatLookTheSame) {
  int alike_pairs = 0, copies = 0;
  for (int toy = 0; toy < game::stuffed_toy_count; ++toy) {
    for (int a = 0; a < pieces_of(toy); ++a) {
      for (int b = a + 1; b < pieces_of(toy); ++b) {
        SCOPED_TRACE(name_of(toy) + " " + std::to_string(a) + " and " + std::to_string(b));
        const Unlike u = unlike(picture(game::pattern_picture(name_of(toy), a)),
                                picture(game::pattern_picture(name_of(toy), b)));
        if (game::pattern_kind(toy, a) != game::pattern_kind(toy, b)) {
          EXPECT_GT(u.share, 0.1);
          continue;
        }
        ++alike_pairs;
        EXPECT_LT(u.share, 0.05);
        if (moved_copy(toy, a, b)) {
          ++copies;
          EXPECT_EQ(u.pixels, 0) << "the same line moved: the same picture";
        }
      }
    }
  }
  EXPECT_EQ(alike_pairs, 6 + 1 + 1 + 1 + 1)
      << "the giraffe's legs, two feet twice, the hare's arms, the pig's ears";
  EXPECT_EQ(copies, 3 + 1 + 1) << "three of the legs, the hare's feet, the pig's ears";
}

TEST_F(PatternContent, ClothIsPaleForTheTintAndThePenguinsWhiteClothIsWhite) {
  struct Case {
    std::string path;
    bool white;
  };
  std::vector<Case> cases;
  for (int toy = 0; toy < game::stuffed_toy_count; ++toy) {
    const std::string n = name_of(toy);
    for (int i = 0; i < game::fabric_layouts[static_cast<size_t>(toy)].parts; ++i)
      cases.push_back({game::cloth_part_picture(n, i), game::fabric_part_untinted(toy, i)});
    for (int i = 0; i < pieces_of(toy); ++i) {
      cases.push_back({game::tissue_picture(n, i), game::cut_piece_untinted(toy, i)});
      cases.push_back({game::tissue_fly_picture(n, i), game::cut_piece_untinted(toy, i)});
    }
  }
  int white = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Pixels p = picture(c.path);
    ASSERT_FALSE(p.empty());
    double sum = 0;
    int opaque = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const Rgba px = at(p, x, y);
        if (px.a < 255) continue;
        ++opaque;
        sum += std::min({px.r, px.g, px.b});
      }
    ASSERT_GT(opaque, 100);
    // Pale cloth is light enough for the tint; the white cloth, drawn untinted, is whiter.
    EXPECT_GT(sum / opaque, c.white ? 232 : 195);
    white += c.white;
  }
  // The penguin's parts 4, 5, 9, 10 and 11 and its two white cut pieces, lying and flying.
  EXPECT_EQ(white, 5 + 2 * 2);
}

// The fabric parts drawn at their places make one sheet: the whole cutting area is covered,
// neighbouring parts overlap by a pixel of the same cloth (no hairline shows between them when
// drawn scaled), and no see-through edge pixel is drawn twice (a darker seam).
TEST_F(PatternContent, FabricPartsTileOneWholeSheet) {
  constexpr int w = 1024, h = 600;
  for (int toy = 0; toy < game::stuffed_toy_count; ++toy) {
    SCOPED_TRACE(name_of(toy));
    std::vector<int> cover(static_cast<size_t>(w * h), 0);
    std::vector<Rgba> first(static_cast<size_t>(w * h), Rgba{0, 0, 0, 0});
    int mismatched = 0, overlapped = 0;
    for (int i = 0; i < game::fabric_layouts[static_cast<size_t>(toy)].parts; ++i) {
      const Pixels p = picture(game::cloth_part_picture(name_of(toy), i));
      ASSERT_FALSE(p.empty());
      const Vec2 pos = game::fabric_part_position(toy, i);
      const int x0 = static_cast<int>(pos.x) - p.width / 2;
      const int y0 = static_cast<int>(pos.y) - p.height / 2;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
          const Rgba c = at(p, x, y);
          if (c.a == 0 || x0 + x < 0 || x0 + x >= w || y0 + y < 0 || y0 + y >= h) continue;
          const size_t k = static_cast<size_t>((y0 + y) * w + x0 + x);
          if (cover[k]++ > 0) {
            ++overlapped;
            const Rgba o = first[k];
            // Only white and coloured cloth meeting may differ; see-through pixels never.
            const bool same = o.r == c.r && o.g == c.g && o.b == c.b;
            mismatched += c.a < 255 || o.a < 255 || (!same && toy != game::stuf_penguin);
          } else {
            first[k] = c;
          }
        }
    }
    int holes = 0;
    for (int y = 164; y < 520; ++y)
      for (int x = 238; x < 654; ++x) holes += cover[static_cast<size_t>(y * w + x)] == 0;
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(mismatched, 0);
    EXPECT_GT(overlapped, 0);
  }
}

TEST_F(PatternContent, ScissorsSnipOnceAndTheMachineHasItsTracksAndThreadSlots) {
  const nlohmann::json scissors = json(game::scissors_path);
  ASSERT_TRUE(scissors.is_object());
  ASSERT_TRUE(scissors["animations"].contains(std::string(game::scissors_track)));

  const nlohmann::json machine = json(game::sewing_machine_path);
  ASSERT_TRUE(machine.is_object());
  for (std::string_view track : {game::sewing_machine_idle, game::sewing_machine_action})
    EXPECT_TRUE(machine["animations"].contains(std::string(track))) << track;
  for (std::string_view slot : game::sewing_thread_slots) {
    const auto& slots = machine["slots"];
    EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [&](const nlohmann::json& s) {
      return s["name"] == slot;
    })) << slot;
  }
}

// The last key time of every timeline of a track: how long the game sees it run.
float track_length(const nlohmann::json& track) {
  float last = 0;
  for (const auto& [bone, timelines] : track["bones"].items())
    for (const auto& [kind, keys] : timelines.items())
      for (const auto& key : keys) last = std::max(last, key.value("time", 0.0f));
  return last;
}

TEST_F(PatternContent, TracksLastAsLongAsASnipAndAStitch) {
  EXPECT_NEAR(
      track_length(json(game::scissors_path)["animations"][std::string(game::scissors_track)]),
      0.35f, 0.02f);
  EXPECT_NEAR(
      track_length(
          json(game::sewing_machine_path)["animations"][std::string(game::sewing_machine_action)]),
      0.25f, 0.02f);
}

// Where the lowest ink of the needle lands on the screen with the machine in its place: the
// needle bar's picture on the atlas page, placed by its bone and attachment as in the setup pose.
TEST_F(PatternContent, TheNeedleTipLandsOnTheNeedlePoint) {
  const nlohmann::json machine = json(game::sewing_machine_path);
  ASSERT_TRUE(machine.is_object());
  Vec2 bone;
  for (const auto& b : machine["bones"])
    if (b["name"] == "needle") bone = {b.value("x", 0.0f), b.value("y", 0.0f)};
  const auto& att = machine["skins"][0]["attachments"]["needle_bar"]["needle_bar"];
  const Vec2 centre{bone.x + att.value("x", 0.0f), bone.y + att.value("y", 0.0f)};
  const int w = att["width"], h = att["height"];

  std::string atlas_path(game::sewing_machine_path);
  atlas_path.replace(atlas_path.size() - 4, 4, "atlas");
  std::ifstream atlas(data() / atlas_path);
  std::string line, region;
  int rx = -1, ry = -1;
  while (std::getline(atlas, line)) {
    if (line.rfind("bounds: ", 0) == 0 && region == "needle_bar") {
      std::sscanf(line.c_str(), "bounds: %d,%d", &rx, &ry);
      break;
    }
    region = line;
  }
  ASSERT_GE(rx, 0);
  std::string page_path(game::sewing_machine_path);
  page_path.replace(page_path.size() - 4, 4, "png");
  const Pixels page = picture(page_path);
  ASSERT_FALSE(page.empty());
  // The lowest row with ink, and the middle of the ink in it.
  int tip_row = -1, tip_x = 0;
  for (int y = h - 1; y >= 0 && tip_row < 0; --y) {
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
      if (at(page, rx + x, ry + y).a >= 128) last = x, first = first < 0 ? x : first;
    if (first >= 0) tip_row = y, tip_x = (first + last) / 2;
  }
  ASSERT_GE(tip_row, 0);
  // Picture pixels to screen: the export's y points up, the screen's down.
  const Vec2 tip{game::sewing_machine_position.x + centre.x - w / 2.0f + tip_x + 0.5f,
                 game::sewing_machine_position.y - centre.y - h / 2.0f + tip_row + 0.5f};
  EXPECT_NEAR(tip.x, game::sewing_needle.x, 2.5f);
  EXPECT_NEAR(tip.y, game::sewing_needle.y, 2.5f);
}

}  // namespace
}  // namespace wk::assetgen
