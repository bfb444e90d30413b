/*
 * Adds closed outlines to the current cairo path and computes star corners that can be fed to
 * path_rounded_polygon. Each path function starts a new sub-path, so no stray line joins it to
 * whatever was drawn before. Angles follow cairo's default axes, where y grows downward and
 * positive angles turn clockwise.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wk::assetgen {

namespace {
float length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}
Vec2 toward(Vec2 from, Vec2 to, float distance) {
  const Vec2 d = to - from;
  const float l = length(d);
  // Coinciding points have no direction, so `from` is returned instead of dividing by zero.
  return l > 0 ? from + d * (distance / l) : from;
}
}  // namespace

void path_rounded_rect(cairo_t* cr, Rect box, float radius) {
  // At most half the shorter side: a 100 by 40 box with radius 30 gets 20, which makes round ends.
  const float r = std::clamp(radius, 0.0f, std::min(box.w, box.h) / 2);
  const double pi = std::numbers::pi;
  cairo_new_sub_path(cr);
  // cairo_arc draws a line from the current point to the arc's start, which supplies the straight
  // edges.
  cairo_arc(cr, box.x + box.w - r, box.y + r, r, -pi / 2, 0);
  cairo_arc(cr, box.x + box.w - r, box.y + box.h - r, r, 0, pi / 2);
  cairo_arc(cr, box.x + r, box.y + box.h - r, r, pi / 2, pi);
  cairo_arc(cr, box.x + r, box.y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void path_ellipse(cairo_t* cr, Vec2 centre, Vec2 radii) {
  if (radii.x <= 0 || radii.y <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_scale(cr, radii.x, radii.y);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  // Restoring keeps the path but drops the scale, so a later stroke has an even width.
  cairo_restore(cr);
}

void path_rounded_polygon(cairo_t* cr, std::span<const Vec2> corners, float radius) {
  const size_t n = corners.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 prev = corners[(i + n - 1) % n];
    const Vec2 here = corners[i];
    const Vec2 next = corners[(i + 1) % n];
    // Half an edge at most, so neighbouring curves meet but never overlap: radius 8 on an edge of
    // 10 becomes 5.
    const float r_in = std::min(radius, length(here - prev) / 2);
    const float r_out = std::min(radius, length(next - here) / 2);
    const Vec2 a = toward(here, prev, r_in);
    const Vec2 b = toward(here, next, r_out);
    if (i == 0) {
      cairo_move_to(cr, a.x, a.y);
    } else {
      cairo_line_to(cr, a.x, a.y);
    }
    // A cubic with both handles two thirds of the way to the corner is the quadratic through it.
    const Vec2 c1 = a + (here - a) * (2.0f / 3);
    const Vec2 c2 = b + (here - b) * (2.0f / 3);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
  }
  cairo_close_path(cr);
}

std::vector<Vec2> star_corners(Vec2 centre, float outer, float inner, int points, float turn) {
  std::vector<Vec2> corners;
  const int count = std::max(points, 2) * 2;
  for (int i = 0; i < count; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    // Minus a quarter turn points up. Five points give ten corners, 36 degrees apart.
    const float a = turn - static_cast<float>(std::numbers::pi) / 2 +
                    static_cast<float>(i) * static_cast<float>(std::numbers::pi) / (count / 2);
    corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return corners;
}

}  // namespace wk::assetgen
