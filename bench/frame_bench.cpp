// Frame cost of the benchmark scene on the headless platform (300 drawn objects, 20 touch
// objects, one finger dragging across them), and the cost of a screen change that releases and
// reloads 50 pictures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/frame/settings_store.h"
#include "game/frame/view.h"
#include "game/game.h"
#include "platform/file_storage.h"
#include "platform/headless/headless_platform.h"
#include "platform/log.h"
#include "platform/pixels.h"

namespace fs = std::filesystem;

namespace {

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

void BM_HeadlessFrame_BenchScene(benchmark::State& state) {
  wk::set_log_threshold(wk::LogLevel::error);
  TempFolder storage;
  wk::HeadlessPlatform platform(WORKSHOP_DATA, storage.path);
  wk::Engine engine(platform.platform(), 3);
  wk::game::Game game(engine, {.start_screen = "rm_bench_scene", .direct_start = true});
  game.start();
  std::int64_t frame = 0;
  for (auto _ : state) {
    // A finger sweeps back and forth so dispatch has work every frame.
    const float x = static_cast<float>(frame % 120) * 8;
    if (frame % 120 == 0)
      platform.input.press(0, {x, 300});
    else if (frame % 120 == 119)
      platform.input.release(0, {x, 300});
    else
      platform.input.move(0, {x, 300});
    engine.run_frame();
    ++frame;
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = static_cast<double>(platform.renderer.last_frame().size());
}
BENCHMARK(BM_HeadlessFrame_BenchScene)->Unit(benchmark::kMicrosecond);

constexpr int k_pictures = 50;

void BM_ScreenChange_50Pictures(benchmark::State& state) {
  wk::set_log_threshold(wk::LogLevel::error);
  TempFolder data, storage;
  wk::Pixels p{256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 180)};
  const auto png = wk::encode_png(p);
  for (int i = 0; i < k_pictures; ++i) {
    wk::write_file_atomically(data.path / ("pics/p" + std::to_string(i) + ".png"),
                              std::string(png.begin(), png.end()));
  }
  wk::HeadlessPlatform platform(data.path, storage.path);
  wk::Engine engine(platform.platform(), 3);
  wk::game::Game game(engine, {.start_screen = "rm_x", .direct_start = true});
  for (const char* name : {"rm_x", "rm_y"}) {
    engine.scene().register_screen({name, {1024, 575}, [&game](wk::Engine& e) {
                                      wk::game::setup_view(e, game.globals);
                                      for (int i = 0; i < k_pictures; ++i) {
                                        const std::string n = std::to_string(i);
                                        game.sprites.loadSprite("pics/p" + n + ".png", "spr_p" + n);
                                      }
                                    }});
  }
  game.start();
  bool flip = false;
  for (auto _ : state) {
    game.change_screen(flip ? "rm_x" : "rm_y", /*release_pictures=*/true);
    engine.scene().apply_screen_change();
    flip = !flip;
  }
  state.counters["live_textures"] = static_cast<double>(platform.renderer.live_textures());
}
BENCHMARK(BM_ScreenChange_50Pictures)->Unit(benchmark::kMillisecond);

// A start with a settings file of `keys` keys of its own beside the game's: read, parse, fill in
// the defaults, count the start and write the whole map back, as every start does.
void BM_SettingsLoad(benchmark::State& state) {
  wk::set_log_threshold(wk::LogLevel::error);
  TempFolder data, storage;
  wk::FileStorage files(data.path, storage.path);
  std::string text = "{\"lang\":\"en\",\"run\":3";
  for (std::int64_t i = 0; i < state.range(0); ++i)
    text += ",\"key_" + std::to_string(i) + "\":" + std::to_string(i);
  text += "}";
  for (auto _ : state) {
    state.PauseTiming();
    files.write_text("setting.json", text);
    state.ResumeTiming();
    wk::game::Globals globals;
    wk::game::get_setting(globals, files);
    benchmark::DoNotOptimize(globals.run_count);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SettingsLoad)->Arg(8)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
