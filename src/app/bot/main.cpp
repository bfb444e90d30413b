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
#include <optional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/bot/autoplay.h"
#include "app/bot/bot_options.h"
#include "app/bot/combined_input.h"
#include "app/bot/curtain_watch.h"
#include "app/bot/monkey.h"
#include "app/bot/packed_shots.h"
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
#include "runtime/frame_pacer.h"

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
  WorkshopData workshop_data() const override { return device_.workshop_data(); }
  void retry_workshop_data() override { device_.retry_workshop_data(); }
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

// The scene's picture from the frame surface (headless: the surface is all there is to read).
bool save_surface_picture(Engine& engine, const fs::path& file) {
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

// The machine the bot plays on: headless, or a real window with the sdl backend, with the bot's
// recording audio, its fingers and the desktop's services in front of it.
class BotPlatform {
 public:
  // Null (after a log line) when the sdl backend cannot start or is not built in.
  static std::unique_ptr<BotPlatform> open(const BotOptions& o, const fs::path& storage,
                                           ScriptedInput& script) {
    auto made = std::unique_ptr<BotPlatform>(new BotPlatform());
    if (!made->open_base(o, storage)) return nullptr;
    made->finish(o, storage, script);
    return made;
  }

  Platform& platform() { return *platform_; }
  RecordingAudio& audio() { return *audio_; }
  DesktopServices& services() { return *services_; }
  RestartableDevice& device() { return *device_; }
  // The draw calls the last frame sent to the driver; none on the headless platform.
  std::optional<int> draw_calls() const {
#ifdef WORKSHOP_HAVE_SDL
    if (sdl_) return sdl_->renderer.last_frame_draw_calls();
#endif
    return std::nullopt;
  }
  // Each frame's picture is kept as presented, so screenshots show what the window showed.
  void keep_presented_frames() {
#ifdef WORKSHOP_HAVE_SDL
    if (sdl_) sdl_->renderer.keep_presented_frames(true);
#endif
  }
  // A screenshot of what the window showed in the frame just ended (the sdl backend), or of the
  // frame surface (headless).
  bool save_screenshot(Engine& engine, const fs::path& file) {
#ifdef WORKSHOP_HAVE_SDL
    if (sdl_) return sdl_->save_screenshot(file);
#endif
    return save_surface_picture(engine, file);
  }
  // A person plays in the real window (--record): the window's own touches count, at 60 a second.
  bool person_plays() const {
    return person_plays_;
  }

 private:
  BotPlatform() = default;

  bool open_base(const BotOptions& o, const fs::path& storage) {
    const fs::path packs_dir = o.packs_dir.empty()
                                   ? (fs::path(o.data_dir) / ".." / "packs").lexically_normal()
                                   : fs::path(o.packs_dir);
    if (o.backend == "sdl") {
#ifdef WORKSHOP_HAVE_SDL
      SdlOptions so;
      so.data_dir = o.data_dir;
      so.private_dir = storage;
      so.width = o.window_w;
      so.height = o.window_h;
      so.fullscreen = o.fullscreen;
      so.vsync = !o.bench_scene;
      so.record_file = o.record_file;
      so.os = o.os;
      so.device_lang = o.device_lang;
      so.offline = o.offline;
      so.desktop_services = false;  // the bot puts its own in front, with its test switches
      so.packs_dir = packs_dir;
      sdl_ = std::make_unique<SdlPlatform>(so);
      if (!sdl_->ok()) {
        log(LogLevel::error, "the sdl backend could not start");
        return false;
      }
      base_ = &sdl_->platform();
      return true;
#else
      log(LogLevel::error, "this bot was built without the sdl backend");
      return false;
#endif
    }
    const Vec2 window{static_cast<float>(o.window_w), static_cast<float>(o.window_h)};
    headless_ = std::make_unique<HeadlessPlatform>(o.data_dir, storage, window);
    headless_->device.os_kind = o.os;
    headless_->device.lang = o.device_lang;
    headless_->device.network = !o.offline;
    // Android copies the installed data at first launch and says so when it is done.
    if (o.os == OsKind::android) headless_->extensions.push_message({{"id", "assets_copy"}});
    // The language packs are real even here: installed from the pack folder into the storage.
    headless_packs_ = std::make_unique<PackExtensions>(headless_->extensions, headless_->device,
                                                       PackExtensions::Options{packs_dir, storage});
    base_ = &headless_->platform();
    return true;
  }

  void finish(const BotOptions& o, const fs::path& storage, ScriptedInput& script) {
    audio_ = std::make_unique<RecordingAudio>(base_->audio);
    person_plays_ = o.backend == "sdl" && !o.record_file.empty() && o.touches_file.empty() &&
                    o.autoplay.empty();
    combined_ = std::make_unique<CombinedInput>(base_->input, script);
    Input& input = o.backend == "sdl"
                       ? (person_plays_ ? base_->input : static_cast<Input&>(*combined_))
                       : static_cast<Input&>(script);
    Extensions& served =
        headless_packs_ ? static_cast<Extensions&>(*headless_packs_) : base_->extensions;
    // The desktop's consent, analytics and store services answer in front of the rest.
    services_ = std::make_unique<DesktopServices>(
        served, base_->storage, base_->device,
        DesktopServices::Options{storage, o.consent_ask, o.update_available});
    device_ = std::make_unique<RestartableDevice>(base_->device);
    platform_ = std::make_unique<Platform>(Platform{base_->renderer, *audio_, input, base_->storage,
                                                    *services_, base_->text, *device_});
  }

  std::unique_ptr<HeadlessPlatform> headless_;
  std::unique_ptr<PackExtensions> headless_packs_;
#ifdef WORKSHOP_HAVE_SDL
  std::unique_ptr<SdlPlatform> sdl_;
#endif
  Platform* base_ = nullptr;
  std::unique_ptr<RecordingAudio> audio_;
  std::unique_ptr<CombinedInput> combined_;
  std::unique_ptr<DesktopServices> services_;
  std::unique_ptr<RestartableDevice> device_;
  std::unique_ptr<Platform> platform_;
  bool person_plays_ = false;
};

// What a run did, for the closing line.
struct RunResult {
  std::int64_t frames = 0;
  double seconds = 0;
  int restarts = 0;
  std::vector<std::string> missing;  // across every game the run started
  std::vector<double> frame_ms;      // each frame's time (--frame-times)
  std::vector<int> draw_calls;       // sent to the driver per frame (sdl backend, --frame-times)
  std::vector<FillCount> fills;      // pixels asked to fill per frame (--frame-times)
  double window_pixels = 0;          // of the last frame
  CurtainWatch curtain;              // how long closed curtains stood still
};

// Plays frames until the limit, the wanted screen, the end of the monkey or the tour, or the
// game's end (which the monkey answers by starting the game again, as after a relaunch).
RunResult play(const BotOptions& o, BotPlatform& bot, ScriptedInput& script,
               std::unique_ptr<Session>& session, const game::GameOptions& game_options,
               AutoplayPlan* plan, Monkey* monkey, Tour* tour, PackedShots* packed) {
  Platform& platform = bot.platform();
  RunResult result;
  const auto note_missing = [&result](const game::Game& g) {
    for (const std::string& m : g.sprites.missing())
      if (std::find(result.missing.begin(), result.missing.end(), m) == result.missing.end())
        result.missing.push_back(m);
  };
  // The monkey and the tour run until they are through; --frames, when given, still caps them.
  const bool packs_itself = packed && !plan;
  const bool open_ended = (monkey || tour || packs_itself) && !o.frames_given;
  const std::int64_t frame_limit = open_ended ? INT64_MAX : o.frames;
  const auto started = std::chrono::steady_clock::now();
  // A person playing in the window needs the game at its own speed, 60 frames a second: a
  // display that does not wait on presenting (a virtual one) would otherwise run it many times
  // faster, and the recording's frames would not be the ones the person meant.
  FramePacer pacer;
  std::int64_t& frames = result.frames;
  bool quit = false;
  for (; frames < frame_limit && !quit; ++frames) {
    if (bot.person_plays()) pacer.wait();
    Engine& engine = *session->engine;
    if (plan) plan->before_frame(engine, *session->driver);
    if (tour) tour->before_frame(*session->driver);
    if (packed) packed->before_frame(*session->driver);
    if (monkey) monkey->before_frame(engine, script);
    session->driver->before_frame();
    const bool on_wanted_screen =
        !o.until_screen.empty() && engine.scene().current_screen() == o.until_screen;
    const auto frame_start = std::chrono::steady_clock::now();
    engine.run_frame();
    if (o.frame_times) {
      result.frame_ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame_start)
              .count());
      if (const auto calls = bot.draw_calls()) result.draw_calls.push_back(*calls);
      result.fills.push_back(platform.renderer.last_frame_fill());
      const Vec2 window = platform.renderer.window_size();
      result.window_pixels = static_cast<double>(window.x) * window.y;
    }
    result.curtain.after_frame(*session->game);
    if (monkey) monkey->after_frame(engine);
    if (tour) tour->after_frame();
    if (packed) packed->after_frame();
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
    if (packed && packed->done()) {
      ++frames;
      break;
    }
    if (platform.device.end_requested()) {
      if (!monkey) break;
      // The soak goes on: the game is started again on the same storage, as after a relaunch.
      note_missing(*session->game);
      session.reset();
      bot.device().relaunch();
      monkey->restarted(script);
      ++result.restarts;
      session = std::make_unique<Session>(
          platform, o.seed + static_cast<std::uint64_t>(result.restarts), game_options, script);
      continue;
    }
    if (!o.screenshots_dir.empty() && o.screenshot_every > 0 &&
        (frames + 1) % o.screenshot_every == 0) {
      char name[64];
      std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frames + 1));
      if (!bot.save_screenshot(engine, fs::path(o.screenshots_dir) / name)) {
        log(LogLevel::warning, "screenshot ", name, " could not be written");
      }
    }
  }
  if (frames < frame_limit && platform.device.end_requested()) ++frames;
  result.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  note_missing(*session->game);
  return result;
}

// Prints the closing JSON line (keys in the documented order) and gives the exit code.
int report(const BotOptions& o, BotPlatform& bot, Engine& engine, const RunResult& run,
           const Monkey* monkey, const Tour* tour, const PackedShots* packed,
           const std::vector<std::pair<std::string, FillCount>>& tour_fills) {
  nlohmann::ordered_json out;
  out["frames"] = run.frames;
  out["screen"] = engine.scene().current_screen();
  out["missing_assets"] = run.missing;
  out["errors"] = log_count(LogLevel::error);
  out["sounds"] = bot.audio().played();
  out["ended"] = bot.platform().device.end_requested();
  out["update_prompts"] = bot.services().update_prompts();
  out["rating_requests"] = bot.services().rating_requests();
  out["still_curtain_s"] = run.curtain.longest_still_seconds();
  out["still_curtain_line"] = run.curtain.longest_still_line();
  out["still_curtain_beyond_line_s"] = run.curtain.longest_beyond_line_seconds();
  if (o.bench_scene) {
    out["bench_fps"] = run.seconds > 0 ? run.frames / run.seconds : 0;
    out["peak_rss_kb"] = peak_rss_kb();
  }
  if (o.frame_times) {
    std::vector<double> frame_ms = run.frame_ms;
    std::vector<int> draw_calls = run.draw_calls;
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
    // Pixels asked to fill per frame, blended and opaque apart, and their sum over the window's.
    const auto median_and_max = [&out](const std::string& key, std::vector<double> values) {
      if (values.empty()) return;
      std::sort(values.begin(), values.end());
      out[key + "_p50"] = std::lround(values[values.size() / 2] * 1000) / 1000.0;
      out[key + "_max"] = std::lround(values.back() * 1000) / 1000.0;
    };
    std::vector<double> blended, opaque, ratio;
    for (const FillCount& f : run.fills) {
      blended.push_back(std::round(f.blended));
      opaque.push_back(std::round(f.opaque));
      if (run.window_pixels > 0) ratio.push_back(f.total() / run.window_pixels);
    }
    if (std::any_of(run.fills.begin(), run.fills.end(),
                    [](const FillCount& f) { return f.total() > 0; })) {
      median_and_max("fill_blended", blended);
      median_and_max("fill_opaque", opaque);
      median_and_max("fill_ratio", ratio);
    }
  }
  if (monkey) {
    out["monkey_touches"] = monkey->touches();
    out["monkey_keys"] = monkey->keys();
    out["monkey_aimed"] = monkey->aimed();
    out["screens_visited"] = monkey->screens_visited();
    out["windows_visited"] = monkey->windows_visited();
    out["restarts"] = run.restarts;
    out["watchdog"] = monkey->stalled();
    out["watchdog_reason"] = monkey->stall_reason();
    out["screen_changes_by_tenth"] = monkey->changes_by_tenth();
    out["screens_missed_in_a_tenth"] = monkey->screens_missed_in_a_tenth();
    out["longest_frozen_s"] = monkey->longest_frozen_seconds();
  }
  if (tour) {
    out["tour_pictures"] = tour->pictures();
    out["tour_missed"] = tour->missed();
    // Each screen's pixels asked to fill in the frame of its picture.
    nlohmann::ordered_json fill = nlohmann::ordered_json::object();
    for (const auto& [name, f] : tour_fills) {
      const double window = static_cast<double>(bot.platform().renderer.window_size().x) *
                            bot.platform().renderer.window_size().y;
      fill[name] = {{"blended", std::lround(f.blended)},
                    {"opaque", std::lround(f.opaque)},
                    {"ratio", window > 0 ? std::lround(f.total() / window * 1000) / 1000.0 : 0.0}};
    }
    out["tour_fill"] = fill;
  }
  if (packed) {
    out["packed_pictures"] = packed->pictures();
    out["packed_missed"] = packed->missed();
  }
  std::cout << out.dump() << std::endl;

  if (log_count(LogLevel::error) > 0) return 1;
  if (o.strict_assets && !run.missing.empty()) return 4;
  return 0;
}

ScriptedInput load_touch_script(const BotOptions& o) {
  ScriptedInput script;
  if (o.touches_file.empty()) return script;
  auto bytes = read_file_bytes(o.touches_file);
  if (!bytes) {
    log(LogLevel::warning, "touch script ", o.touches_file, " cannot be read; playing without it");
  } else {
    script.load(parse_touch_script(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
  }
  return script;
}

int run(const BotOptions& o) {
  if (o.quiet) set_log_threshold(LogLevel::warning);
  if (!fs::is_directory(o.data_dir)) {
    log(LogLevel::warning, "data folder ", o.data_dir,
        " does not exist; every asset will be missing");
  }
  RunStorage storage_dir(o.storage_dir);
  // One running copy per private folder: a second would clear the first one's writes.
  SingleCopyLock single_copy(storage_dir.path());
  if (!single_copy.held()) {
    std::cerr << "workshop-bot: another copy of the game is running on the private folder "
              << storage_dir.path().string() << "; this one does not start\n";
    return 6;
  }
  ScriptedInput script = load_touch_script(o);
  std::unique_ptr<BotPlatform> bot = BotPlatform::open(o, storage_dir.path(), script);
  if (!bot) return 5;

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
  auto session = std::make_unique<Session>(bot->platform(), o.seed, game_options, script);

  std::unique_ptr<Monkey> monkey;
  if (o.monkey > 0) monkey = std::make_unique<Monkey>(o.seed, o.monkey, o.watchdog_frames);
  if (!o.screenshots_dir.empty() || !o.tour_dir.empty() || !o.packed_shots_dir.empty())
    bot->keep_presented_frames();
  std::unique_ptr<Tour> tour;
  std::vector<std::pair<std::string, FillCount>> tour_fills;
  if (!o.tour_dir.empty()) {
    tour = std::make_unique<Tour>(
        *session->game, o.tour_dir, [&session, &bot, &tour_fills](const fs::path& file) {
          tour_fills.emplace_back(file.stem().string(), bot->platform().renderer.last_frame_fill());
          return bot->save_screenshot(*session->engine, file);
        });
  }
  std::unique_ptr<PackedShots> packed;
  if (!o.packed_shots_dir.empty()) {
    packed = std::make_unique<PackedShots>(
        *session->game, o.packed_shots_dir,
        [&session, &bot](const fs::path& file) {
          return bot->save_screenshot(*session->engine, file);
        },
        plan == nullptr);
  }
  const RunResult result = play(o, *bot, script, session, game_options, plan.get(), monkey.get(),
                                tour.get(), packed.get());
  if (tour && !tour->write_index()) {
    log(LogLevel::error, "tour: ", (fs::path(o.tour_dir) / "index.html").string(),
        " could not be written");
  }
  return report(o, *bot, *session->engine, result, monkey.get(), tour.get(), packed.get(),
                tour_fills);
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
  } catch (...) {
    std::cerr << "workshop-bot: crashed on an unknown failure\n";
    return 3;
  }
}
