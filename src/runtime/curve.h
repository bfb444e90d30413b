// A smooth closed curve through a list of points (the scissors' and the sewing machine's paths).
// Positions are asked for as fractions of the curve's length, so travel at a steady speed is easy.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/geometry.h"

namespace wk {

class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Vec2> points, int samples_per_segment = 16);

  bool empty() const { return points_.empty(); }
  float length() const { return length_; }
  const std::vector<Vec2>& points() const { return points_; }
  // t is wrapped into [0, 1): 0 is the first point, the curve closes back on it.
  Vec2 point_at(float t) const;
  // Direction of travel at t, degrees counterclockwise with y downwards (0 = to the right).
  float angle_at(float t) const;

 private:
  Vec2 segment_point(std::size_t segment, float u) const;
  float locate(float t, std::size_t& segment) const;  // local parameter u within the segment

  std::vector<Vec2> points_;
  // Arc length at each sample: samples_per_segment per segment, plus the closing one.
  std::vector<float> sample_length_;
  int samples_per_segment_ = 16;
  float length_ = 0;
};

}  // namespace wk
