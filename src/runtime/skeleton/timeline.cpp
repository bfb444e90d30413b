// Sampling keyed values: finding the segment and solving its bezier for the time.
#include "runtime/skeleton/timeline.h"

#include <algorithm>
#include <cmath>

namespace wk::skel {

int channel_count(TimelineKind kind) {
  switch (kind) {
    case TimelineKind::translate:
    case TimelineKind::scale:
    case TimelineKind::shear:
      return 2;
    case TimelineKind::rgba:
      return 4;
    case TimelineKind::rgb:
      return 3;
    case TimelineKind::rgba2:
      return 7;
    case TimelineKind::rgb2:
      return 6;
    default:
      return 1;
  }
}

int key_before(std::span<const float> times, float time) {
  // Keys are sorted; upper_bound finds the first key after `time`.
  auto it = std::upper_bound(times.begin(), times.end(), time);
  return static_cast<int>(it - times.begin()) - 1;
}

namespace {

double cubic(double p0, double p1, double p2, double p3, double s) {
  const double u = 1 - s;
  return u * u * u * p0 + 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s * p3;
}

double cubic_slope(double p0, double p1, double p2, double p3, double s) {
  const double u = 1 - s;
  return 3 * (u * u * (p1 - p0) + 2 * u * s * (p2 - p1) + s * s * (p3 - p2));
}

}  // namespace

float segment_value(CurveType curve, const float* bezier, float t0, float v0, float t1, float v1,
                    float time) {
  if (curve == CurveType::stepped || t1 <= t0) return v0;
  if (curve == CurveType::linear) {
    const float f = std::clamp((time - t0) / (t1 - t0), 0.0f, 1.0f);
    return v0 + (v1 - v0) * f;
  }
  const double x1 = bezier[0], y1 = bezier[1], x2 = bezier[2], y2 = bezier[3];
  const double target = std::clamp<double>(time, t0, t1);
  const double tolerance = 1e-7 * (t1 - t0);
  // Newton's method from the linear guess settles in a few steps on the curves editors write.
  double s = (target - t0) / (t1 - t0);
  for (int i = 0; i < 8; ++i) {
    const double error = cubic(t0, x1, x2, t1, s) - target;
    if (std::abs(error) <= tolerance) return static_cast<float>(cubic(v0, y1, y2, v1, s));
    const double slope = cubic_slope(t0, x1, x2, t1, s);
    if (slope <= 1e-12) break;
    s -= error / slope;
    if (s < 0 || s > 1) break;
  }
  // Where it does not (a flat spot in time), bisection always does: the reader keeps the
  // control times inside the segment, so the curve's time never runs backwards.
  double lo = 0, hi = 1;
  for (int i = 0; i < 40; ++i) {
    const double mid = (lo + hi) * 0.5;
    if (cubic(t0, x1, x2, t1, mid) < target) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return static_cast<float>(cubic(v0, y1, y2, v1, (lo + hi) * 0.5));
}

float Timeline::value(int channel, float time) const {
  const int count = static_cast<int>(times.size());
  if (count == 0 || channel < 0 || channel >= channels) return 0;
  int i = key_before(times, time);
  if (i < 0) i = 0;
  const float v0 = values[static_cast<size_t>(i) * channels + channel];
  if (i >= count - 1 || time <= times[i]) return v0;
  const float v1 = values[static_cast<size_t>(i + 1) * channels + channel];
  const float* bezier = curves[i] == CurveType::bezier
                            ? &beziers[(static_cast<size_t>(i) * channels + channel) * 4]
                            : nullptr;
  return segment_value(curves[i], bezier, times[i], v0, times[i + 1], v1, time);
}

}  // namespace wk::skel
