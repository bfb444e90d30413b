/*
 * Builds a closed curve through the given points and turns a fraction of its length into a
 * position or a direction. The constructor walks the curve once and stores the running length at
 * each sample. locate() searches that table for the segment and local parameter, which
 * segment_point() then evaluates.
 */
#include "runtime/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wk {

Curve::Curve(std::vector<Vec2> points, int samples_per_segment)
    : points_(std::move(points)), samples_per_segment_(std::max(1, samples_per_segment)) {
  // The one-entry table is never searched, as point_at() and angle_at() return before locate() for
  // so few points.
  if (points_.size() < 2) {
    sample_length_.assign(1, 0);
    return;
  }
  const size_t n = points_.size();
  sample_length_.reserve(n * samples_per_segment_ + 1);
  sample_length_.push_back(0);
  Vec2 prev = points_[0];
  // The last segment leads back to the first point, so 4 points with 16 samples each give 4 * 16 +
  // 1 = 65 entries.
  for (size_t s = 0; s < n; ++s) {
    for (int i = 1; i <= samples_per_segment_; ++i) {
      Vec2 p = segment_point(s, static_cast<float>(i) / samples_per_segment_);
      length_ += std::hypot(p.x - prev.x, p.y - prev.y);
      sample_length_.push_back(length_);
      prev = p;
    }
  }
}

// Centripetal-free uniform Catmull-Rom: passes through every point, closed by wrapping indices.
Vec2 Curve::segment_point(size_t segment, float u) const {
  const size_t n = points_.size();
  const Vec2 p0 = points_[(segment + n - 1) % n];
  const Vec2 p1 = points_[segment % n];
  const Vec2 p2 = points_[(segment + 1) % n];
  const Vec2 p3 = points_[(segment + 2) % n];
  const float u2 = u * u;
  const float u3 = u2 * u;
  auto blend = [&](float a, float b, float c, float d) {
    return 0.5f * ((2 * b) + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 +
                   (-a + 3 * b - 3 * c + d) * u3);
  };
  return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

float Curve::locate(float t, size_t& segment) const {
  // Taking the floor wraps negative values too: -0.25 becomes 0.75.
  t = t - std::floor(t);
  const float target = t * length_;
  auto it = std::upper_bound(sample_length_.begin(), sample_length_.end(), target);
  size_t index = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - sample_length_.begin()));
  index = std::min(index, sample_length_.size() - 1);
  const float l0 = sample_length_[index - 1];
  const float l1 = sample_length_[index];
  // Neighbouring samples at the same length would divide by zero.
  const float frac = l1 > l0 ? (target - l0) / (l1 - l0) : 0;
  const size_t sample = index - 1;  // sample interval number
  // With 16 samples per segment, interval 20 and frac 0.5 give segment 1 and u = (4 + 0.5) / 16 =
  // 0.28125.
  segment = sample / samples_per_segment_;
  const float within = static_cast<float>(sample % samples_per_segment_) + frac;
  return within / samples_per_segment_;
}

Vec2 Curve::point_at(float t) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || length_ <= 0) return points_[0];
  size_t segment = 0;
  const float u = locate(t, segment);
  return segment_point(segment, u);
}

float Curve::angle_at(float t) const {
  if (points_.size() < 2 || length_ <= 0) return 0;
  // The two probes lie one average sample apart, 1/65 of the length for 65 entries. point_at()
  // wraps them, so t = 0 works across the join.
  const float d = 0.5f / static_cast<float>(sample_length_.size());
  const Vec2 a = point_at(t - d);
  const Vec2 b = point_at(t + d);
  return direction_degrees(a, b);
}

}  // namespace wk
