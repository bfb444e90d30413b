/*
 * Groups each toy's pieces by comparing their sampled cutting lines. `shape_of` turns a contour
 * into points relative to the piece's place, `same_shape` measures two such outlines against each
 * other, and `find_kinds` stores the results in a table that `pattern_kind` builds once and then
 * only reads.
 */
#include "game/workshop/stuffed/pattern_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/workshop/stuffed/cut_contour_table.h"
#include "game/workshop/stuffed/pattern_table.h"
#include "runtime/curve.h"

namespace wk::game {

namespace {

constexpr int samples = 160;

// The piece's smooth cutting line, as the scissors follow it, measured from the piece's place.
std::vector<Vec2> shape_of(int toy, int piece) {
  const std::span<const Vec2> points = cut_contour(toy, piece);
  std::vector<Vec2> out;
  // Too few points give an empty shape, which `same_shape` matches with nothing, so the piece
  // remains its own kind.
  if (points.size() < 3) return out;
  std::vector<Vec2> scaled;
  scaled.reserve(points.size());
  for (Vec2 p : points) scaled.push_back(p * scissors_curve_scale);
  const Curve curve(std::move(scaled), scissors_curve_precision);
  const Vec2 place = fabric_part_position(toy, piece);
  out.reserve(samples);
  for (int k = 0; k < samples; ++k)
    out.push_back(curve.point_at(static_cast<float>(k) / samples) * (1 / scissors_curve_scale) -
                  place);
  return out;
}

// How far the furthest point of `a` lies from the line `b` (its samples joined by straight steps).
float furthest(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  float worst = 0;
  for (Vec2 p : a) {
    float best = 1e9f;
    for (size_t i = 0; i < b.size(); ++i) {
      const Vec2 s = b[i], e = b[(i + 1) % b.size()];
      const Vec2 d = e - s;
      const float len2 = d.x * d.x + d.y * d.y;
      // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
      // gives 1.3, clamped to 1, so the distance is 5. A zero-length step uses its start and
      // avoids dividing by zero.
      const float t =
          len2 > 0 ? std::clamp(((p.x - s.x) * d.x + (p.y - s.y) * d.y) / len2, 0.0f, 1.0f) : 0;
      best = std::min(best, distance(p, s + d * t));
    }
    worst = std::max(worst, best);
  }
  return worst;
}

bool same_shape(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  if (a.empty() || b.empty()) return false;
  // Both directions are needed, since a small outline can lie close to part of a larger one that
  // strays far from it.
  return furthest(a, b) <= pattern_same_shape_tolerance &&
         furthest(b, a) <= pattern_same_shape_tolerance;
}

using Kinds = std::array<std::array<int, max_pattern_pieces>, stuffed_toy_count>;

Kinds find_kinds() {
  Kinds kinds{};
  for (int toy = 0; toy < stuffed_toy_count; ++toy) {
    const int pieces = fabric_layouts[static_cast<size_t>(toy)].pieces;
    std::vector<std::vector<Vec2>> shapes;
    for (int i = 0; i < pieces; ++i) shapes.push_back(shape_of(toy, i));
    for (int i = 0; i < max_pattern_pieces; ++i) {
      int& kind = kinds[static_cast<size_t>(toy)][static_cast<size_t>(i)];
      kind = i < pieces ? i : -1;
      for (int j = 0; j < i && i < pieces; ++j) {
        // Only the first piece of a kind is compared against. If piece 3 matches piece 2, piece 4
        // is tested with 2 and skips 3, so small differences cannot add up along a chain.
        if (kinds[static_cast<size_t>(toy)][static_cast<size_t>(j)] == j &&
            same_shape(shapes[static_cast<size_t>(i)], shapes[static_cast<size_t>(j)])) {
          kind = j;
          break;
        }
      }
    }
  }
  return kinds;
}

}  // namespace

int pattern_kind(int toy, int piece) {
  static const Kinds kinds = find_kinds();
  if (toy < 0 || toy >= stuffed_toy_count || piece < 0 || piece >= max_pattern_pieces) return -1;
  return kinds[static_cast<size_t>(toy)][static_cast<size_t>(piece)];
}

}  // namespace wk::game
