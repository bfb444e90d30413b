// The seams against the generated body art: every seam point lies on its picture's edge as the
// sewing stage lays the picture at rest, so art and seams cannot drift apart unnoticed.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "game/workshop/stuffed/sewing_contour_table.h"
#include "game/workshop/stuffed/sewing_table.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "platform/pixels.h"

namespace wk::game {
namespace {

std::optional<Pixels> read_body(int toy) {
  const std::string path =
      std::string(WORKSHOP_DATA) + "/" + std::string(stuffed_toys[toy].fill_pictures[2]);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return decode_image(bytes).pixels;
}

// Whether, within `radius` texels of `at`, the picture has both a solid and a clear pixel.
bool near_edge(const Pixels& px, Vec2 at, float radius) {
  bool solid = false, clear = false;
  const int r = static_cast<int>(std::ceil(radius));
  const int cx = static_cast<int>(std::floor(at.x)), cy = static_cast<int>(std::floor(at.y));
  for (int y = cy - r; y <= cy + r; ++y) {
    for (int x = cx - r; x <= cx + r; ++x) {
      if (std::hypot(x + 0.5f - at.x, y + 0.5f - at.y) > radius) continue;
      const bool inside = x >= 0 && y >= 0 && x < px.width && y < px.height;
      (inside && px.alpha_at(x, y) >= 128 ? solid : clear) = true;
    }
  }
  return solid && clear;
}

TEST(SewingContours, EverySeamHasItsCountAndStartsTwiceUnderTheNeedle) {
  const int expected[] = {66, 49, 74, 65, 69, 68, 52, 44, 61};
  for (int toy = 0; toy < stuffed_toy_count; ++toy) {
    SCOPED_TRACE(stuffed_toy_names[toy]);
    const auto seam = sewing_contour(toy);
    ASSERT_EQ(static_cast<int>(seam.size()), expected[toy]);
    EXPECT_EQ(sewing_contour_counts[toy], expected[toy]);
    EXPECT_EQ(seam[0], sewing_needle);
    EXPECT_EQ(seam[1], sewing_needle);
  }
  EXPECT_EQ(sewing_contour(99).data(), sewing_contour(stuf_bear).data());
}

TEST(SewingContours, EveryPointLiesOnTheEdgeOfTheBodyAtRest) {
  for (int toy = 0; toy < stuffed_toy_count; ++toy) {
    SCOPED_TRACE(stuffed_toy_names[toy]);
    const auto px = read_body(toy);
    ASSERT_TRUE(px.has_value()) << "the generated body picture is missing";
    EXPECT_EQ(px->width, stuffed_toys[toy].body_size.w);
    EXPECT_EQ(px->height, stuffed_toys[toy].body_size.h);
    // 2 design units, in texels of the unscaled picture.
    const float radius = 2 / sewing_toy_scale;
    const auto seam = sewing_contour(toy);
    for (size_t i = 0; i < seam.size(); ++i) {
      const Vec2 q = sewing_rest_origins[toy] + (seam[i] - sewing_needle);
      const Vec2 texel{q.x / sewing_toy_scale, q.y / sewing_toy_scale};
      EXPECT_TRUE(near_edge(*px, texel, radius))
          << "point " << i << " at " << seam[i].x << ", " << seam[i].y;
    }
  }
}

// Sewn backwards, a seam listed against the clock (as the screen shows it) keeps the body on the
// side away from the machine; and the points are spread evenly round it.
TEST(SewingContours, SeamsRunAgainstTheClockInEvenStretches) {
  for (int toy = 0; toy < stuffed_toy_count; ++toy) {
    SCOPED_TRACE(stuffed_toy_names[toy]);
    const auto seam = sewing_contour(toy);
    float area = 0, shortest = 1e9f, longest = 0;
    for (size_t i = 1; i < seam.size(); ++i) {
      const Vec2 a = seam[i], b = seam[(i + 1) % seam.size()];
      area += a.x * b.y - b.x * a.y;
      const float d = std::hypot(b.x - a.x, b.y - a.y);
      shortest = std::min(shortest, d);
      longest = std::max(longest, d);
    }
    EXPECT_LT(area, 0);
    EXPECT_GT(shortest, 0.4f * longest);
  }
}

}  // namespace
}  // namespace wk::game
