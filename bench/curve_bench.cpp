// The scissors' curve work on the pattern stage: building the closed curve through a piece's
// cutting line (points times 4, 8 samples per segment) and reading positions round a whole lap at
// 0.4-unit steps, as the scissors do. Timed over every piece of every stuffed toy, and over the
// piece with the most points.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "game/workshop/stuffed/cut_contour_table.h"
#include "game/workshop/stuffed/pattern_table.h"
#include "runtime/curve.h"

namespace {

constexpr float k_scale = 4;        // the scissors enter the points four times larger
constexpr int k_precision = 8;      // samples per segment
constexpr float k_sub_step = 0.4f;  // screen units per sub-step

#ifndef WORKSHOP_REAL_CONTOURS
// Without the contour table's data, ellipses with the table's point counts stand in, each about
// as long as a real piece of that many points (roughly 25 units a point).
std::vector<wk::Vec2> synthetic_contour(int toy, int piece) {
  const int n = wk::game::cut_contour_counts[toy][piece];
  std::vector<wk::Vec2> points;
  const float perimeter = 25.0f * n;
  const float rx = 1.14f * perimeter / (2 * std::numbers::pi_v<float>);
  const float ry = rx / 1.3f;
  const wk::Vec2 centre = wk::game::fabric_centre + wk::game::fabric_layouts[toy].offsets[piece];
  for (int i = 0; i < n; ++i) {
    // From the lowest point, counterclockwise on the screen (y down).
    const float a = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * i / n;
    points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return points;
}
#endif

std::vector<wk::Vec2> contour_points(int toy, int piece) {
#ifdef WORKSHOP_REAL_CONTOURS
  const std::span<const wk::Vec2> c = wk::game::cut_contour(toy, piece);
  return {c.begin(), c.end()};
#else
  if (wk::game::cut_contour_counts[toy][piece] == 0) return {};
  return synthetic_contour(toy, piece);
#endif
}

// Every contour, already multiplied by 4; `largest_only` keeps the one with the most points.
std::vector<std::vector<wk::Vec2>> scaled_contours(bool largest_only) {
  std::vector<std::vector<wk::Vec2>> all;
  for (int toy = 0; toy < wk::game::stuffed_toy_count; ++toy) {
    for (int piece = 0; piece < wk::game::max_pattern_pieces; ++piece) {
      std::vector<wk::Vec2> points = contour_points(toy, piece);
      if (points.empty()) continue;
      for (wk::Vec2& p : points) p = p * k_scale;
      all.push_back(std::move(points));
    }
  }
  if (largest_only && !all.empty()) {
    auto largest = std::max_element(
        all.begin(), all.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    return {*largest};
  }
  return all;
}

#ifdef WORKSHOP_REAL_CONTOURS
constexpr const char* k_source = "cutting lines";
#else
constexpr const char* k_source = "ellipses";
#endif

// The time is for all contours of an iteration; scripts/bench.sh divides by this count.
void count_contours(benchmark::State& state, std::size_t contours, std::string label = k_source) {
  state.counters["contours"] = static_cast<double>(contours);
  state.SetLabel(label);
}

void BM_CurveBuild(benchmark::State& state) {
  const auto contours = scaled_contours(state.range(0) != 0);
  if (contours.empty()) {
    state.SkipWithError("no contours");
    return;
  }
  for (auto _ : state) {
    for (const auto& points : contours) {
      wk::Curve curve(points, k_precision);
      benchmark::DoNotOptimize(curve.length());
    }
  }
  count_contours(state, contours.size());
}
BENCHMARK(BM_CurveBuild)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CurveLap(benchmark::State& state) {
  std::vector<wk::Curve> curves;
  for (auto& points : scaled_contours(state.range(0) != 0))
    curves.emplace_back(points, k_precision);
  if (curves.empty()) {
    state.SkipWithError("no contours");
    return;
  }
  std::int64_t positions = 0;
  for (auto _ : state) {
    for (const wk::Curve& curve : curves) {
      // One lap in 0.4-unit steps of the screen-sized contour, positions read back at screen size.
      const float step = k_sub_step / (curve.length() / k_scale);
      for (float t = 0; t < 1; t += step) {
        const wk::Vec2 p = curve.point_at(t) * (1 / k_scale);
        benchmark::DoNotOptimize(p);
        ++positions;
      }
    }
  }
  // Every benchmark carries the same counters (the csv report needs that), so the lap's length in
  // positions goes into the label.
  const auto per_lap = positions / (state.iterations() * static_cast<std::int64_t>(curves.size()));
  count_contours(state, curves.size(),
                 std::string(k_source) + "; " + std::to_string(per_lap) + " positions a lap");
}
BENCHMARK(BM_CurveLap)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
