// The stuffed-toy workshop's content as a real run of the kit makes it: every picture its tables
// name, at its size, clear at the corners (they are hit-tested per pixel); the pictures the game
// tints with the fabric drawn pale; finished toys in their natural fabric; every accessory drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/stuffed_accessories.h"
#include "game/workshop/common/palette_table.h"
#include "game/workshop/stuffed/fabric_table.h"
#include "game/workshop/stuffed/filling_table.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "kit_run.h"
#include "platform/pixels.h"

namespace wk::assetgen {
namespace {

namespace fs = std::filesystem;

class StuffedContent : public KitRun<StuffedContent> {
 protected:
  static void SetUpTestSuite() { run_kit({"stuffed"}); }
};

struct Named {
  std::string_view path;
  game::PictureSize size;
  bool tinted;  // the game tints it with the fabric colour
};

std::vector<Named> every_picture() {
  std::vector<Named> all;
  for (const game::StuffedToySpec& toy : game::stuffed_toys) {
    for (std::string_view fill : toy.fill_pictures) all.push_back({fill, toy.body_size, true});
    all.push_back({toy.ready_picture, toy.ready_size, false});
    for (int j = 0; j < toy.picture_count; ++j) {
      const game::AccessoryPicture& a = toy.accessories[static_cast<size_t>(j)];
      all.push_back({a.path, a.size, false});
    }
  }
  all.push_back({game::cloth_roll_picture, game::cloth_roll_size, true});
  all.push_back({game::wool_bag_front_picture, game::wool_bag_front_size, false});
  all.push_back({game::wool_bag_back_picture, game::wool_bag_back_size, false});
  for (std::string_view tuft : game::wool_tuft_pictures)
    all.push_back({tuft, game::wool_tuft_size, false});
  return all;
}

struct Rgba {
  int r, g, b, a;
};
Rgba at(const Pixels& p, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * p.width + x) * 4;
  return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

// Share of the fully opaque pixels for which `test` holds.
template <typename Test>
double opaque_share(const Pixels& p, Test test) {
  int opaque = 0, hits = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const Rgba c = at(p, x, y);
      if (c.a < 255) continue;
      ++opaque;
      if (test(c)) ++hits;
    }
  return opaque == 0 ? 0 : static_cast<double>(hits) / opaque;
}

TEST_F(StuffedContent, EveryTablePictureExistsAtItsSizeWithClearCorners) {
  const std::vector<Named> all = every_picture();
  // Nine toys: three fill steps and a finished toy each, their accessory pictures, and the props.
  int accessories = 0;
  for (const game::StuffedToySpec& toy : game::stuffed_toys) accessories += toy.picture_count;
  EXPECT_EQ(all.size(), static_cast<size_t>(9 * 4 + accessories + 5));
  for (const Named& n : all) {
    SCOPED_TRACE(std::string(n.path));
    const Pixels p = picture(n.path);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.width, n.size.w);
    EXPECT_EQ(p.height, n.size.h);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{p.width - 1, 0},
                               std::pair{0, p.height - 1}, std::pair{p.width - 1, p.height - 1}})
      EXPECT_EQ(at(p, x, y).a, 0) << "corner " << x << ", " << y;
    // Something is drawn, and nothing touches the picture's edge (a cut-off shape).
    EXPECT_GT(opaque_share(p, [](Rgba) { return true; }), 0.0);
    int edge_alpha = 0;
    for (int x = 0; x < p.width; ++x)
      edge_alpha = std::max({edge_alpha, at(p, x, 0).a, at(p, x, p.height - 1).a});
    for (int y = 0; y < p.height; ++y)
      edge_alpha = std::max({edge_alpha, at(p, 0, y).a, at(p, p.width - 1, y).a});
    EXPECT_LT(edge_alpha, 128);
  }
}

TEST_F(StuffedContent, TintedPicturesArePaleAndNeutralButKeepShadingAndOutline) {
  for (const Named& n : every_picture()) {
    if (!n.tinted) continue;
    SCOPED_TRACE(std::string(n.path));
    const Pixels p = picture(n.path);
    ASSERT_FALSE(p.empty());
    // Most of the cloth is near white and grey, so the multiplicative tint shows true colours.
    EXPECT_GT(opaque_share(p,
                           [](Rgba c) {
                             const int lo = std::min({c.r, c.g, c.b});
                             const int hi = std::max({c.r, c.g, c.b});
                             return lo >= 185 && hi - lo <= 30;
                           }),
              0.7);
    // The outline and the shading are still there: some clearly dark pixels.
    EXPECT_GT(opaque_share(p, [](Rgba c) { return std::max({c.r, c.g, c.b}) < 140; }), 0.01);
  }
}

TEST_F(StuffedContent, FinishedToysWearTheirNaturalFabric) {
  for (const game::StuffedToySpec& toy : game::stuffed_toys) {
    SCOPED_TRACE(std::string(toy.name));
    const auto fabric =
        std::find_if(game::fabric_palette.begin(), game::fabric_palette.end(),
                     [&](const game::NamedColour& c) { return c.name == toy.natural_fabric; });
    ASSERT_NE(fabric, game::fabric_palette.end());
    const game::Rgb rgb = fabric->rgb;
    const Pixels p = picture(toy.ready_picture);
    ASSERT_FALSE(p.empty());
    // Pale cloth times the fabric, give or take the shading and weave.
    const double share = opaque_share(p, [&](Rgba c) {
      const double d = std::hypot(c.r - rgb.r * 0.93, c.g - rgb.g * 0.93, c.b - rgb.b * 0.92);
      return d < 45;
    });
    EXPECT_GT(share, 0.3);
  }
}

TEST(StuffedAccessories, EveryDescriptionInTheTablesHasADrawing) {
  for (const game::StuffedToySpec& toy : game::stuffed_toys)
    for (int j = 0; j < toy.picture_count; ++j) {
      const game::AccessoryPicture& a = toy.accessories[static_cast<size_t>(j)];
      EXPECT_TRUE(accessory_kind(a.look).has_value()) << a.path << ": " << a.look;
    }
  EXPECT_FALSE(accessory_kind("a spaceship").has_value());
  // A longer phrase wins over the shorter one it contains.
  EXPECT_EQ(accessory_kind("a red bow tie"), AccessoryKind::bow_tie);
  EXPECT_EQ(accessory_kind("long blue and yellow tail feathers"), AccessoryKind::tail_feathers);
  EXPECT_EQ(accessory_kind("a flower wreath"), AccessoryKind::flower_wreath);
}

TEST_F(StuffedContent, ChoiceAccessoriesAreBigEnoughToFind) {
  // A child picks one of four: each spreads at least 60 units across its picture.
  for (const game::StuffedToySpec& toy : game::stuffed_toys)
    for (int j = 0; j < game::choice_accessory_count; ++j) {
      const game::AccessoryPicture& a = toy.accessories[static_cast<size_t>(j)];
      SCOPED_TRACE(std::string(a.path));
      const Pixels p = picture(a.path);
      ASSERT_FALSE(p.empty());
      int x0 = p.width, x1 = -1;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
          if (at(p, x, y).a >= 128) x0 = std::min(x0, x), x1 = std::max(x1, x);
      EXPECT_GE(x1 - x0 + 1, 60);
    }
}

TEST_F(StuffedContent, ChoiceAccessoriesLeaveEyesBelowThemFree) {
  // The chick and the penguin wear their eyes just under the choice spot: whatever the child
  // picks there stays above the eyes' picture.
  for (int toy : {game::stuf_chicken, game::stuf_penguin}) {
    const game::StuffedToySpec& t = game::stuffed_toys[static_cast<size_t>(toy)];
    int eyes = -1;
    for (int j = game::choice_accessory_count; j < t.picture_count; ++j)
      if (accessory_kind(t.accessories[static_cast<size_t>(j)].look) == AccessoryKind::eyes)
        eyes = j;
    ASSERT_GE(eyes, 0) << t.name;
    const game::AccessoryPicture& e = t.accessories[static_cast<size_t>(eyes)];
    const float eyes_top = game::accessory_spot(t, eyes).y - e.size.h / 2.0f;
    for (int j = 0; j < game::choice_accessory_count; ++j) {
      const game::AccessoryPicture& a = t.accessories[static_cast<size_t>(j)];
      SCOPED_TRACE(std::string(a.path));
      const Pixels p = picture(a.path);
      ASSERT_FALSE(p.empty());
      const float top = t.choice_spot.y - a.size.h / 2.0f;
      int lowest = -1;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
          if (at(p, x, y).a >= 128) lowest = y;
      EXPECT_LT(top + lowest, eyes_top + 6);
    }
  }
}

TEST_F(StuffedContent, TheGiraffesFlowerLeavesItsMuzzleFree) {
  // The giraffe's chin, in body units from its centre: the lowest dark line (the head's outline)
  // in a band down the middle of its head, where the neck below draws none.
  const game::StuffedToySpec& t = game::stuffed_toys[game::stuf_giraffe];
  const Pixels body = picture(t.fill_pictures[2]);
  ASSERT_FALSE(body.empty());
  const int cx = body.width / 2, cy = body.height / 2;
  int chin = -1000;
  for (int y = cy - 160; y < cy - 60; ++y)
    for (int x = cx - 45; x < cx - 15; ++x) {
      const Rgba c = at(body, x, y);
      if (c.a >= 200 && c.r + c.g + c.b < 3 * 110) chin = std::max(chin, y - cy);
    }
  ASSERT_GT(chin, -140) << "no head found";
  // The flower, worn at the choice spot, begins below it.
  const game::AccessoryPicture& flower = t.accessories[3];
  ASSERT_EQ(accessory_kind(flower.look), AccessoryKind::flower);
  const Pixels p = picture(flower.path);
  ASSERT_FALSE(p.empty());
  int highest = p.height;
  for (int y = 0; y < p.height && highest == p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (at(p, x, y).a >= 64) highest = y;
  const float top = t.choice_spot.y - flower.size.h / 2.0f + highest;
  EXPECT_GT(top, chin + 6) << "the flower reaches over the giraffe's muzzle";
}

// Every accessory the decorating tray offers, with the picture shown for it there.
std::vector<std::pair<const game::StuffedToySpec*, int>> offered_accessories() {
  std::vector<std::pair<const game::StuffedToySpec*, int>> all;
  for (const game::StuffedToySpec& toy : game::stuffed_toys)
    for (int j = 0; j < game::offerable_count(toy); ++j)
      all.push_back(
          {&toy, toy.tray_picture >= 0 && j == toy.tray_stands_for ? toy.tray_picture : j});
  return all;
}

TEST_F(StuffedContent, EveryAccessoryShowsAtLeast60UnitsAcrossInTheTray) {
  for (const auto& [toy, j] : offered_accessories()) {
    const game::AccessoryPicture& a = toy->accessories[static_cast<size_t>(j)];
    SCOPED_TRACE(std::string(a.path));
    const Pixels p = picture(a.path);
    ASSERT_FALSE(p.empty());
    int x0 = p.width, x1 = -1, y0 = p.height, y1 = -1;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (at(p, x, y).a >= 128)
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    const float across = static_cast<float>(std::max(x1 - x0 + 1, y1 - y0 + 1));
    EXPECT_GE(across * game::accessory_tray_scale(a.size), 60);
  }
}

float luminance(float r, float g, float b) {
  auto ch = [](float v) {
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * ch(r) + 0.7152f * ch(g) + 0.0722f * ch(b);
}

// The tray as it is seen: its colour at its opacity over the room's warm wall.
TEST_F(StuffedContent, AccessoriesStandOutFromTheDecoratingTray) {
  const Color wall = Color::from_rgb8(0xF3, 0xDD, 0xB8);
  const Color tray = game::deco_tray_colour;
  const float o = game::deco_tray_shown_opacity;
  const float tray_lum = luminance(tray.r * o + wall.r * (1 - o), tray.g * o + wall.g * (1 - o),
                                   tray.b * o + wall.b * (1 - o));
  for (const auto& [toy, j] : offered_accessories()) {
    const game::AccessoryPicture& a = toy->accessories[static_cast<size_t>(j)];
    SCOPED_TRACE(std::string(a.path));
    const Pixels p = picture(a.path);
    ASSERT_FALSE(p.empty());
    // Its rim: opaque pixels beside clear ones, where it meets the tray.
    int rim = 0, standing_out = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const Rgba c = at(p, x, y);
        if (c.a < 192) continue;
        bool edge = false;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            const int nx = x + dx, ny = y + dy;
            edge |= nx < 0 || ny < 0 || nx >= p.width || ny >= p.height || at(p, nx, ny).a < 64;
          }
        if (!edge) continue;
        ++rim;
        const float l = luminance(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
        standing_out += (std::max(l, tray_lum) + 0.05f) / (std::min(l, tray_lum) + 0.05f) >= 3;
      }
    ASSERT_GT(rim, 20);
    EXPECT_GE(static_cast<double>(standing_out) / rim, 0.75);
  }
}

// Markings printed on the fur (the giraffe's spots) stay on the body's cloth, inside its outlines.
TEST_F(StuffedContent, SpotsLieInsideTheBody) {
  int markings = 0;
  for (const game::StuffedToySpec& toy : game::stuffed_toys) {
    const Pixels body = picture(toy.fill_pictures[2]);
    ASSERT_FALSE(body.empty());
    for (int j = game::choice_accessory_count; j < toy.picture_count; ++j) {
      const game::AccessoryPicture& a = toy.accessories[static_cast<size_t>(j)];
      if (accessory_kind(a.look) != AccessoryKind::spots) continue;
      ++markings;
      SCOPED_TRACE(std::string(a.path));
      const Pixels p = picture(a.path);
      ASSERT_FALSE(p.empty());
      const Vec2 spot = game::accessory_spot(toy, j);
      const int x0 = static_cast<int>(body.width / 2 + spot.x) - a.size.w / 2;
      const int y0 = static_cast<int>(body.height / 2 + spot.y) - a.size.h / 2;
      int shown = 0, outside = 0;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
          if (at(p, x, y).a < 128) continue;
          ++shown;
          // On the cloth: the body there is opaque and pale, not its dark outline.
          const int bx = x0 + x, by = y0 + y;
          bool inside = bx >= 0 && by >= 0 && bx < body.width && by < body.height;
          if (inside) {
            const Rgba b = at(body, bx, by);
            inside = b.a >= 250 && std::max({b.r, b.g, b.b}) > 120;
          }
          outside += !inside;
        }
      EXPECT_GT(shown, 200);
      EXPECT_EQ(outside, 0);
    }
  }
  EXPECT_EQ(markings, 1) << "the giraffe's";
}

}  // namespace
}  // namespace wk::assetgen
