// The closed curve the scissors and the sewing machine travel along.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/curve.h"
#include "runtime/random.h"

namespace wk {
namespace {

// Builds closed curves from a few points and checks that point_at and angle_at, which take a
// fraction of the way round, wrap, move evenly and stay finite on degenerate input; a last test
// checks Random. The circle points have a known place and heading at each quarter: y is negated
// because it grows down the screen, so fraction 0 is the rightmost point and 0.25 the top.
std::vector<Vec2> circle(int n, float r) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    pts.push_back({static_cast<float>(r * std::cos(a)),
                   static_cast<float>(-r * std::sin(a))});  // counterclockwise on screen
  }
  return pts;
}

TEST(Curve, PassesThroughItsPointsAndClosesOnTheFirst) {
  Curve c(circle(12, 100));
  // Straight lines between the twelve points would measure about 621, not 628, so the curve has to
  // bulge between them to pass.
  EXPECT_NEAR(c.length(), 2 * std::numbers::pi * 100, 2.0);
  const Vec2 start = c.point_at(0);
  EXPECT_NEAR(start.x, 100, 0.01);
  EXPECT_NEAR(c.point_at(1).x, start.x, 0.01);
  EXPECT_NEAR(c.point_at(1.25f).y, c.point_at(0.25f).y, 0.01);  // fractions wrap
  const Vec2 quarter = c.point_at(0.25f);
  EXPECT_NEAR(quarter.x, 0, 1.0);
  EXPECT_NEAR(quarter.y, -100, 1.0);
}

TEST(Curve, AngleFollowsTheDirectionOfTravel) {
  Curve c(circle(24, 100));
  EXPECT_NEAR(c.angle_at(0), 90, 2);       // going up the screen at the rightmost point
  EXPECT_NEAR(c.angle_at(0.75f), 0, 2);    // going right along the bottom
  const float at_top = c.angle_at(0.25f);  // moving left at the top
  // Heading left may read as 180 or -180, so the sign is dropped.
  EXPECT_NEAR(std::abs(at_top), 180, 2);
}

TEST(Curve, EqualFractionsAreEqualDistances) {
  // Sides of 400 and 100: sharing the fraction out by side would give steps of 80 and then 20.
  Curve c({{0, 0}, {400, 0}, {400, 100}, {0, 100}});
  float previous = -1;
  for (int i = 0; i < 20; ++i) {
    const Vec2 a = c.point_at(i / 20.0f);
    const Vec2 b = c.point_at((i + 1) / 20.0f);
    const float d = std::hypot(b.x - a.x, b.y - a.y);
    if (previous > 0) {
      EXPECT_NEAR(d, previous, previous * 0.08f);
    }
    previous = d;
  }
}

TEST(Curve, DegenerateInputsStayFinite) {
  EXPECT_EQ(Curve().point_at(0.5f), (Vec2{}));
  EXPECT_EQ(Curve({{5, 5}}).point_at(0.3f), (Vec2{5, 5}));
  Curve same({{5, 5}, {5, 5}, {5, 5}});
  EXPECT_EQ(same.point_at(0.7f), (Vec2{5, 5}));
  EXPECT_TRUE(std::isfinite(same.angle_at(0.2f)));
}

TEST(Random, SameSeedSameRunAndRangesInclusive) {
  Random a(42), b(42);
  bool saw_low = false, saw_high = false;
  for (int i = 0; i < 2000; ++i) {
    const int x = a.range(1, 10);
    // Both generators must draw once per pass, or their sequences would drift apart.
    EXPECT_EQ(x, b.range(1, 10));
    ASSERT_GE(x, 1);
    ASSERT_LE(x, 10);
    saw_low |= x == 1;
    saw_high |= x == 10;
  }
  EXPECT_TRUE(saw_low && saw_high);
}

}  // namespace
}  // namespace wk
