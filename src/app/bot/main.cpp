// workshop-bot: plays the game without a person, headless or in a real window, and reports what
// happened as one JSON line on stdout.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/bot/autoplay.h"
#include "app/bot/bot_options.h"
#include "app/bot/combined_input.h"
#include "app/bot/monkey.h"
#include "app/bot/recording_audio.h"
#include "app/bot/tour.h"
#include "game/game.h"
#include "platform/file_storage.h"
#include "platform/headless/headless_platform.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/packs/pack_extensions.h"
#include "platform/pixels.h"
#include "platform/services/desktop_services.h"
#include "platform/touch_script.h"
#include "runtime/engine.h"

#ifdef WORKSHOP_HAVE_SDL
#include "platform/sdl/sdl_platform.h"
#endif

namespace fs = std::filesystem;

namespace wk::bot {
namespace {

// A private folder for one run, removed at the end unless the caller named one.
class RunStorage {
 public:
  explicit RunStorage(const std::string& requested) {
    if (!requested.empty()) {
      path_ = requested;
      return;
    }
    std::string pattern = (fs::temp_directory_path() / "workshop-bot-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) {
      path_ = made;
      owned_ = true;
    } else {
      path_ = fs::temp_directory_path() / "workshop-bot";
    }
  }
  ~RunStorage() {
    std::error_code ec;
    if (owned_) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
  bool owned_ = false;
};

// The machine's device, with an end request that a new game can take back: the monkey starts the
// game again when it ends (a quitting dialog answered), where a person would relaunch it.
class RestartableDevice final : public Device {
 public:
  explicit RestartableDevice(Device& device) : device_(device) {}
  Vec2 window_size() const override { return device_.window_size(); }
  OsKind os() const override { return device_.os(); }
  std::string language() const override { return device_.language(); }
  bool network_available() const override { return device_.network_available(); }
  std::int64_t unix_time() const override { return device_.unix_time(); }
  bool power_saving() const override { return device_.power_saving(); }
  void keep_screen_on(bool on) override { device_.keep_screen_on(on); }
  void end_program() override { ended_ = true; }
  bool end_requested() const override { return ended_; }
  void toast(std::string_view message) override { device_.toast(message); }
  void relaunch() { ended_ = false; }

 private:
  Device& device_;
  bool ended_ = false;
};

// One run of the game: its engine, the game on it and the fingers the plans press with.
struct Session {
  Session(Platform& platform, std::uint64_t seed, const game::GameOptions& options,
          ScriptedInput& script)
      : engine(std::make_unique<Engine>(platform, seed)),
        game(std::make_unique<game::Game>(*engine, options)),
        driver(std::make_unique<TouchDriver>(*engine, script)) {
    game->start();
  }
  ~Session() {
    // The game's objects go before the engine they live on.
    driver.reset();
    game.reset();
    engine.reset();
  }
  std::unique_ptr<Engine> engine;
  std::unique_ptr<game::Game> game;
  std::unique_ptr<TouchDriver> driver;
};

long peak_rss_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

bool save_screenshot(Engine& engine, const fs::path& file) {
  Renderer& r = engine.platform().renderer;
  r.set_target(engine.frame_surface());
  std::optional<Pixels> pixels = r.read_pixels();
  r.set_target(0);
  if (!pixels) return false;
  std::vector<std::uint8_t> png = encode_png(*pixels);
  if (png.empty()) return false;
  return write_file_atomically(
      file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

int run(const BotOptions& o) {
  if (o.quiet) set_log_threshold(LogLevel::warning);
  if (!fs::is_directory(o.data_dir)) {
    log(LogLevel::warning, "data folder ", o.data_dir,
        " does not exist; every asset will be missing");
  }
  RunStorage storage_dir(o.storage_dir);
  const Vec2 window{static_cast<float>(o.window_w), static_cast<float>(o.window_h)};

  ScriptedInput script;
  if (!o.touches_file.empty()) {
    auto bytes = read_file_bytes(o.touches_file);
    if (!bytes) {
      log(LogLevel::warning, "touch script ", o.touches_file,
          " cannot be read; playing without it");
    } else {
      script.load(parse_touch_script(
          std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
    }
  }

  const fs::path packs_dir = o.packs_dir.empty()
                                 ? (fs::path(o.data_dir) / ".." / "packs").lexically_normal()
                                 : fs::path(o.packs_dir);
  std::unique_ptr<HeadlessPlatform> headless;
  std::unique_ptr<PackExtensions> headless_packs;
#ifdef WORKSHOP_HAVE_SDL
  std::unique_ptr<SdlPlatform> sdl;
#endif
  Platform* base = nullptr;
  if (o.backend == "sdl") {
#ifdef WORKSHOP_HAVE_SDL
    SdlOptions so;
    so.data_dir = o.data_dir;
    so.private_dir = storage_dir.path();
    so.width = o.window_w;
    so.height = o.window_h;
    so.vsync = !o.bench_scene;
    so.record_file = o.record_file;
    so.os = o.os;
    so.device_lang = o.device_lang;
    so.offline = o.offline;
    so.desktop_services = false;  // the bot puts its own in front, with its test switches
    so.packs_dir = packs_dir;
    sdl = std::make_unique<SdlPlatform>(so);
    if (!sdl->ok()) {
      log(LogLevel::error, "the sdl backend could not start");
      return 5;
    }
    base = &sdl->platform();
#else
    log(LogLevel::error, "this bot was built without the sdl backend");
    return 5;
#endif
  } else {
    headless = std::make_unique<HeadlessPlatform>(o.data_dir, storage_dir.path(), window);
    headless->device.os_kind = o.os;
    headless->device.lang = o.device_lang;
    headless->device.network = !o.offline;
    // Android copies the installed data at first launch and says so when it is done.
    if (o.os == OsKind::android) headless->extensions.push_message({{"id", "assets_copy"}});
    // The language packs are real even here: installed from the pack folder into the storage.
    headless_packs =
        std::make_unique<PackExtensions>(headless->extensions, headless->device,
                                         PackExtensions::Options{packs_dir, storage_dir.path()});
    base = &headless->platform();
  }

  RecordingAudio audio(base->audio);
  // With a real window and a person playing (--record), the window's own touches count.
  const bool person_plays =
      o.backend == "sdl" && !o.record_file.empty() && o.touches_file.empty() && o.autoplay.empty();
  CombinedInput combined(base->input, script);
  Input& input = o.backend == "sdl" ? (person_plays ? base->input : static_cast<Input&>(combined))
                                    : static_cast<Input&>(script);
  Extensions& served =
      headless_packs ? static_cast<Extensions&>(*headless_packs) : base->extensions;
  // The desktop's consent, analytics and store services answer in front of the rest.
  DesktopServices extensions(
      served, base->storage, base->device,
      DesktopServices::Options{storage_dir.path(), o.consent_ask, o.update_available});
  RestartableDevice device(base->device);
  Platform platform{base->renderer, audio, input, base->storage, extensions, base->text, device};

  std::unique_ptr<AutoplayPlan> plan;
  if (!o.autoplay.empty()) {
    plan = make_autoplay_plan(o.autoplay);
    if (!plan) {
      std::string known;
      for (const auto& n : autoplay_plan_names()) known += " " + n;
      std::cerr << "unknown autoplay plan '" << o.autoplay << "'; known:" << known << "\n";
      return 2;
    }
  }

  game::GameOptions game_options;
  game_options.start_screen = o.bench_scene ? "rm_bench_scene" : o.start_screen;
  game_options.direct_start = o.bench_scene;
  auto session = std::make_unique<Session>(platform, o.seed, game_options, script);

  std::unique_ptr<Monkey> monkey;
  if (o.monkey > 0) monkey = std::make_unique<Monkey>(o.seed, o.monkey, o.watchdog_frames);
  std::unique_ptr<Tour> tour;
  if (!o.tour_dir.empty()) {
    tour = std::make_unique<Tour>(*session->game, o.tour_dir, [&session](const fs::path& file) {
      return save_screenshot(*session->engine, file);
    });
  }
  // The monkey and the tour run until they are through; --frames, when given, still caps them.
  const bool open_ended = (monkey || tour) && !o.frames_given;
  const std::int64_t frame_limit = open_ended ? INT64_MAX : o.frames;
  std::vector<std::string> missing;  // across every game the run started
  const auto note_missing = [&missing](const game::Game& g) {
    for (const std::string& m : g.sprites.missing())
      if (std::find(missing.begin(), missing.end(), m) == missing.end()) missing.push_back(m);
  };
  int restarts = 0;

  const auto started = std::chrono::steady_clock::now();
  // A person playing in the window needs the game at its own speed, 60 frames a second: a
  // display that does not wait on presenting (a virtual one) would otherwise run it many times
  // faster, and the recording's frames would not be the ones the person meant.
  using clock = std::chrono::steady_clock;
  const auto frame_time =
      std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(k_frame_seconds));
  clock::time_point next_frame = started;
  std::int64_t frames = 0;
  bool quit = false;
  std::vector<double> frame_ms;
  std::vector<int> draw_calls;  // sent to the driver per frame (sdl backend)
  for (; frames < frame_limit && !quit; ++frames) {
    if (person_plays) {
      next_frame += frame_time;
      const auto now = clock::now();
      if (now > next_frame + std::chrono::milliseconds(100)) {
        next_frame = now;  // far behind (a stall): count again rather than rush
      } else if (now < next_frame) {
        std::this_thread::sleep_until(next_frame);
      }
    }
    Engine& engine = *session->engine;
    if (plan) plan->before_frame(engine, *session->driver);
    if (tour) tour->before_frame(*session->driver);
    if (monkey) monkey->before_frame(engine, script);
    session->driver->before_frame();
    const bool on_wanted_screen =
        !o.until_screen.empty() && engine.scene().current_screen() == o.until_screen;
    const auto frame_start = clock::now();
    engine.run_frame();
    if (o.frame_times) {
      frame_ms.push_back(
          std::chrono::duration<double, std::milli>(clock::now() - frame_start).count());
#ifdef WORKSHOP_HAVE_SDL
      if (sdl) draw_calls.push_back(sdl->renderer.last_frame_draw_calls());
#endif
    }
    if (monkey) monkey->after_frame(engine);
    if (tour) tour->after_frame();
    // Drawn means with its pictures: those decoding in the background arrive a few frames on.
    if (on_wanted_screen && !engine.pictures().batch_open()) {
      ++frames;
      break;
    }
    if (engine.input().quit) quit = true;
    if (monkey && (monkey->done() || monkey->stalled())) {
      ++frames;
      break;
    }
    if (tour && tour->done()) {
      ++frames;
      break;
    }
    if (platform.device.end_requested()) {
      if (!monkey) break;
      // The soak goes on: the game is started again on the same storage, as after a relaunch.
      note_missing(*session->game);
      session.reset();
      device.relaunch();
      monkey->restarted(script);
      ++restarts;
      session = std::make_unique<Session>(platform, o.seed + static_cast<std::uint64_t>(restarts),
                                          game_options, script);
      continue;
    }
    if (!o.screenshots_dir.empty() && o.screenshot_every > 0 &&
        (frames + 1) % o.screenshot_every == 0) {
      char name[64];
      std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frames + 1));
      if (!save_screenshot(engine, fs::path(o.screenshots_dir) / name)) {
        log(LogLevel::warning, "screenshot ", name, " could not be written");
      }
    }
  }
  if (frames < frame_limit && platform.device.end_requested()) ++frames;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  note_missing(*session->game);
  if (tour && !tour->write_index()) {
    log(LogLevel::error, "tour: ", (fs::path(o.tour_dir) / "index.html").string(),
        " could not be written");
  }
  Engine& engine = *session->engine;

  nlohmann::ordered_json out;  // keys in the documented order
  out["frames"] = frames;
  out["screen"] = engine.scene().current_screen();
  out["missing_assets"] = missing;
  out["errors"] = log_count(LogLevel::error);
  out["sounds"] = audio.played();
  out["ended"] = platform.device.end_requested();
  out["update_prompts"] = extensions.update_prompts();
  out["rating_requests"] = extensions.rating_requests();
  if (o.bench_scene) {
    out["bench_fps"] = seconds > 0 ? frames / seconds : 0;
    out["peak_rss_kb"] = peak_rss_kb();
  }
  if (o.frame_times) {
    std::sort(frame_ms.begin(), frame_ms.end());
    const auto at = [&frame_ms](double q) {
      if (frame_ms.empty()) return 0.0;
      return frame_ms[std::min(frame_ms.size() - 1, static_cast<size_t>(q * frame_ms.size()))];
    };
    out["frame_ms_p50"] = at(0.5);
    out["frame_ms_p99"] = at(0.99);
    if (!draw_calls.empty()) {
      std::sort(draw_calls.begin(), draw_calls.end());
      out["draw_calls_p50"] = draw_calls[draw_calls.size() / 2];
      out["draw_calls_max"] = draw_calls.back();
    }
  }
  if (monkey) {
    out["monkey_touches"] = monkey->touches();
    out["monkey_keys"] = monkey->keys();
    out["monkey_aimed"] = monkey->aimed();
    out["screens_visited"] = monkey->screens_visited();
    out["windows_visited"] = monkey->windows_visited();
    out["restarts"] = restarts;
    out["watchdog"] = monkey->stalled();
  }
  if (tour) {
    out["tour_pictures"] = tour->pictures();
    out["tour_missed"] = tour->missed();
  }
  std::cout << out.dump() << std::endl;

  if (log_count(LogLevel::error) > 0) return 1;
  if (o.strict_assets && !missing.empty()) return 4;
  return 0;
}

}  // namespace
}  // namespace wk::bot

int main(int argc, char** argv) {
  wk::tune_allocator();
  std::vector<std::string> args(argv + 1, argv + argc);
  wk::bot::ParseResult parsed = wk::bot::parse_bot_options(args);
  if (!parsed.options) {
    if (parsed.error == "help") {
      std::cout << wk::bot::bot_usage();
      return 0;
    }
    std::cerr << "workshop-bot: " << parsed.error << "\n" << wk::bot::bot_usage();
    return 2;
  }
  try {
    return wk::bot::run(*parsed.options);
  } catch (const std::exception& e) {
    std::cerr << "workshop-bot: crashed: " << e.what() << "\n";
    return 3;
  }
}
