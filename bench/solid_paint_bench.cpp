// Frame cost of the painting stage, the busiest solid-toy stage: the car's twelve part pictures
// with per-pixel touch tests, eight pulsing pots with their halos, and a child tapping pots and
// parts without pause. Reports the median and the 99th percentile over 3,000 frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/bot/autoplay.h"
#include "app/bot/plan_solid.h"
#include "game/game.h"
#include "game/workshop/solid/solid_toy_table.h"
#include "platform/headless/headless_platform.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

constexpr int k_frames = 3000;

struct TempFolder {
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "workshop-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

double percentile(std::vector<double> samples, double p) {
  std::sort(samples.begin(), samples.end());
  const size_t at = std::min(samples.size() - 1, static_cast<size_t>(p * samples.size()));
  return samples[at];
}

void BM_PaintingStageFrame(benchmark::State& state) {
  wk::set_log_threshold(wk::LogLevel::error);
  std::vector<double> micros;
  for (auto _ : state) {
    TempFolder storage;
    wk::HeadlessPlatform platform(WORKSHOP_DATA, storage.path);
    wk::Engine engine(platform.platform(), 5);
    wk::game::Game game(engine, {.start_screen = "rm_8_solid_2", .direct_start = true});
    game.globals.current_mod = "en";
    game.globals.solid_toy_type = wk::game::solid_car;
    game.start();
    wk::bot::TouchDriver driver(engine, platform.input);
    micros.clear();
    micros.reserve(k_frames);
    for (int frame = 0; frame < k_frames; ++frame) {
      // The child goes on painting: pot, part, pot, part, round after round.
      if (driver.idle() && engine.scene().current_screen() == "rm_8_solid_2")
        wk::bot::queue_painting(engine.scene(), driver);
      driver.before_frame();
      const auto start = std::chrono::steady_clock::now();
      engine.run_frame();
      micros.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
    }
    if (engine.scene().current_screen() != "rm_8_solid_2")
      state.SkipWithError("the painting stage was left during the run");
  }
  state.counters["p50_us"] = percentile(micros, 0.50);
  state.counters["p99_us"] = percentile(micros, 0.99);
  state.counters["frames"] = k_frames;
}
BENCHMARK(BM_PaintingStageFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
