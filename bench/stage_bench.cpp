// Frame cost of every stage of both workshops as the bot's autoplay plans play them, the worst
// frame around each screen change, and how many menu frames per second the headless platform
// draws. Prints one tab-separated line per figure; scripts/bench.sh turns them into its table.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/bot/autoplay.h"
#include "game/game.h"
#include "game/screens.h"
#include "platform/headless/headless_platform.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t k_wanted_frames = 3000;
// A round that has not ended after this many frames is stuck; it is cut off and reported.
constexpr std::int64_t k_round_frame_cap = 300000;
constexpr int k_round_cap = 200;
// Bounds the whole autoplay part of the run on a slow or busy machine.
constexpr double k_plan_seconds = 60;

const std::vector<std::string> k_solid_stages = {"rm_8_solid_0", "rm_8_solid_1", "rm_8_solid_2",
                                                 "rm_8_solid_packaging"};
const std::vector<std::string> k_stuffed_stages = {"rm_8_stuffed_0", "rm_8_stuffed_1",
                                                   "rm_8_stuffed_2", "rm_8_stuffed_3",
                                                   "rm_8_stuffed_4", "rm_8_stuffed_packaging"};

struct TempFolder {
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "workshop-bench-XXXXXX").string();
    if (const char* made = mkdtemp(pattern.data())) {
      path = made;
    } else {
      path = fs::temp_directory_path() / ("workshop-bench-" + std::to_string(getpid()));
      std::error_code ec;
      fs::create_directories(path, ec);
      wk::log(wk::LogLevel::warning, "mkdtemp failed; the game's storage goes to ", path.string());
    }
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// The thread's own processor time, so other work on a shared machine does not count against a
// frame; the wall clock still decides screen changes, where reading pictures from disk counts.
double thread_cpu_us() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

double percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const size_t at = std::min(samples.size() - 1, static_cast<size_t>(p * samples.size()));
  return samples[at];
}

struct Frame {
  std::string screen;  // the screen the frame started on
  double cpu_us = 0;
  double wall_us = 0;
  bool changed = false;  // the screen changed at the end of this frame
};

// The worst frames around the changes from one screen to another.
struct ChangeFigures {
  std::vector<double> wall_us;  // per change: the longest frame around it, wall time
  std::vector<double> cpu_us;   // per change: the longest frame around it, processor time
};

struct Tally {
  std::map<std::string, std::vector<double>> stage_cpu_us;
  std::map<std::pair<std::string, std::string>, ChangeFigures> changes;  // by (from, to)
};

// Frames around a change: the one before it, the change frames themselves (old screen destroyed,
// its pictures released, the transition, the new screen created), the frames its pictures take
// to arrive from the background and the two after those, where they are first drawn.
constexpr int k_before_change = 1;
const std::string k_transition_screen(wk::game::screen_swap);
constexpr int k_after_change = wk::k_picture_batch_frames + 2;
// While pictures decode in the background, frames start at the display's pace, as on a device:
// the decoding threads have the rest of each frame's sixtieth of a second.
constexpr std::chrono::nanoseconds k_frame_period(16'666'667);

void add_round(const std::vector<Frame>& frames, Tally& tally) {
  const auto n = static_cast<std::ptrdiff_t>(frames.size());
  std::vector<bool> near_change(frames.size(), false);
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    if (!frames[i].changed) continue;
    const std::ptrdiff_t first = i;
    // A change through the transition screen is one change, on to the screen after it.
    std::ptrdiff_t last = i;
    while (last + 1 < n && frames[last + 1].screen == k_transition_screen) {
      std::ptrdiff_t j = last + 1;
      while (j < n && !frames[j].changed) ++j;
      if (j == n) break;
      last = j;
    }
    i = last;
    double wall = 0, cpu = 0;
    for (std::ptrdiff_t j = std::max<std::ptrdiff_t>(0, first - k_before_change);
         j <= std::min(n - 1, last + k_after_change); ++j) {
      wall = std::max(wall, frames[j].wall_us);
      cpu = std::max(cpu, frames[j].cpu_us);
    }
    ChangeFigures& c =
        tally.changes[{frames[first].screen, last + 1 < n ? frames[last + 1].screen : "(end)"}];
    c.wall_us.push_back(wall);
    c.cpu_us.push_back(cpu);
    // The change frames and the new screen's first frame are judged as a screen change, not as
    // the stage's steady frame cost.
    near_change[first] = near_change[last] = true;
    if (last + 1 < n) near_change[last + 1] = true;
  }
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    if (!near_change[i]) tally.stage_cpu_us[frames[i].screen].push_back(frames[i].cpu_us);
  }
}

struct RoundEnd {
  std::int64_t frames = 0;
  bool ended = false;  // the plan finished the run, rather than the frame cap
};

// One play of `plan_name` from the start screen, as the bot plays it. The storage folder is kept
// between rounds, so the workshop goes on to its next toy.
RoundEnd play_round(const std::string& plan_name, const fs::path& storage, std::uint64_t seed,
                    Tally& tally) {
  auto plan = wk::bot::make_autoplay_plan(plan_name);
  wk::HeadlessPlatform platform(WORKSHOP_DATA, storage);
  wk::Engine engine(platform.platform(), seed);
  wk::game::Game game(engine, {});
  wk::bot::TouchDriver driver(engine, platform.input);
  game.start();
  std::vector<Frame> frames;
  frames.reserve(20000);
  RoundEnd end;
  bool paced = false;
  std::chrono::steady_clock::time_point due;
  while (end.frames < k_round_frame_cap) {
    plan->before_frame(engine, driver);
    driver.before_frame();
    Frame f;
    f.screen = engine.scene().current_screen();
    if (paced) std::this_thread::sleep_until(due);
    const double cpu0 = thread_cpu_us();
    const auto wall0 = std::chrono::steady_clock::now();
    engine.run_frame();
    paced = engine.pictures().batch_open();
    due = wall0 + k_frame_period;
    f.wall_us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall0).count();
    f.cpu_us = thread_cpu_us() - cpu0;
    f.changed = engine.scene().current_screen() != f.screen;
    frames.push_back(std::move(f));
    ++end.frames;
    if (platform.device.end_requested()) {
      end.ended = true;
      break;
    }
  }
  add_round(frames, tally);
  return end;
}

std::size_t frames_of(const Tally& tally, const std::string& stage) {
  auto it = tally.stage_cpu_us.find(stage);
  return it == tally.stage_cpu_us.end() ? 0 : it->second.size();
}

// Plays rounds of a plan until each of its stages has its frames, time is up, or a round brings
// no stage that is short of frames any further (the plan does not get there).
void play_plan(const std::string& plan_name, const std::vector<std::string>& stages, Tally& tally) {
  TempFolder storage;
  const auto started = std::chrono::steady_clock::now();
  const std::uint64_t errors_before = wk::log_count(wk::LogLevel::error);
  int rounds = 0, stuck = 0;
  std::int64_t frames = 0;
  double seconds = 0;
  while (rounds < k_round_cap && seconds < k_plan_seconds) {
    std::vector<std::size_t> before;
    bool short_of_frames = false;
    for (const auto& s : stages) {
      before.push_back(frames_of(tally, s));
      short_of_frames = short_of_frames || before.back() < k_wanted_frames;
    }
    if (!short_of_frames) break;
    const RoundEnd end =
        play_round(plan_name, storage.path, static_cast<std::uint64_t>(rounds + 1), tally);
    frames += end.frames;
    if (!end.ended) ++stuck;
    ++rounds;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    bool progress = false;
    for (size_t i = 0; i < stages.size(); ++i) {
      progress =
          progress || (before[i] < k_wanted_frames && frames_of(tally, stages[i]) > before[i]);
    }
    if (!progress) break;
  }
  std::printf("plan\t%s\t%d\t%lld\t%d\t%.1f\t%llu\n", plan_name.c_str(), rounds,
              static_cast<long long>(frames), stuck, seconds,
              static_cast<unsigned long long>(wk::log_count(wk::LogLevel::error) - errors_before));
}

// The menu left alone (its master and fairy carry on by themselves): 3,000 frames timed one by
// one for the menu's frame cost, then frames per second in batches, the median batch reported.
void menu_alone(Tally& tally) {
  TempFolder storage;
  wk::HeadlessPlatform platform(WORKSHOP_DATA, storage.path);
  wk::Engine engine(platform.platform(), 1);
  wk::game::Game game(engine, {});
  game.start();
  for (int i = 0; i < 5000 && engine.scene().current_screen() != "rm_menu"; ++i) engine.run_frame();
  if (engine.scene().current_screen() != "rm_menu") {
    std::printf("menu_fps\t0\t0\t0\t%s\n", engine.scene().current_screen().c_str());
    return;
  }
  std::vector<Frame> timed;
  for (std::size_t i = 0; i < k_wanted_frames; ++i) {
    const double cpu0 = thread_cpu_us();
    engine.run_frame();
    timed.push_back({engine.scene().current_screen(), thread_cpu_us() - cpu0, 0, false});
  }
  for (const Frame& f : timed) tally.stage_cpu_us[f.screen].push_back(f.cpu_us);
  constexpr int batches = 7, batch_frames = 5000;
  std::vector<double> rates;
  for (int b = 0; b < batches; ++b) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch_frames; ++i) engine.run_frame();
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rates.push_back(batch_frames / s);
  }
  const std::string& screen = engine.scene().current_screen();
  std::sort(rates.begin(), rates.end());
  std::printf("menu_fps\t%.0f\t%.0f\t%.0f\t%s\n", rates[batches / 2], rates.front(), rates.back(),
              screen.c_str());
}

// Every frame's processor time, one file a stage (frames_<stage>.txt, microseconds, a line each),
// and every change's worst frame (changes.tsv: from, to, wall ms, processor ms), for plots.
void write_frames(const std::filesystem::path& dir, const Tally& tally) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const auto& [stage, us] : tally.stage_cpu_us) {
    if (FILE* f = std::fopen((dir / ("frames_" + stage + ".txt")).c_str(), "w")) {
      for (const double v : us) std::fprintf(f, "%.1f\n", v);
      std::fclose(f);
    }
  }
  if (FILE* f = std::fopen((dir / "changes.tsv").c_str(), "w")) {
    for (const auto& [from_to, c] : tally.changes) {
      for (size_t i = 0; i < c.wall_us.size() && i < c.cpu_us.size(); ++i) {
        std::fprintf(f, "%s\t%s\t%.3f\t%.3f\n", from_to.first.c_str(), from_to.second.c_str(),
                     c.wall_us[i] / 1000, c.cpu_us[i] / 1000);
      }
    }
    std::fclose(f);
  }
}

}  // namespace

// stage_bench [--frames-out DIR]: the table's lines on stdout; with DIR, every frame for plots.
int main(int argc, char** argv) {
  std::filesystem::path frames_out;
  if (argc == 3 && std::string(argv[1]) == "--frames-out") {
    frames_out = argv[2];
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: stage_bench [--frames-out DIR]\n");
    return 2;
  }
  wk::set_log_threshold(wk::LogLevel::error);
  Tally tally;
  menu_alone(tally);
  play_plan("solid:4", k_solid_stages, tally);
  // The full stuffed plan plays every toy and every stage; until it exists the one-toy plan
  // finishes pattern laying and sewing with a key, so those stages see few frames.
  const std::string stuffed = wk::bot::make_autoplay_plan("stuffed:9") ? "stuffed:9" : "stuffed";
  play_plan(stuffed, k_stuffed_stages, tally);
  // Stages the full plan did not get to are played by the one-toy plan, which passes the stages
  // in between with a key.
  if (stuffed != "stuffed") {
    std::vector<std::string> short_stages;
    for (const auto& s : k_stuffed_stages) {
      if (frames_of(tally, s) < k_wanted_frames) short_stages.push_back(s);
    }
    if (!short_stages.empty()) play_plan("stuffed", short_stages, tally);
  }

  std::vector<std::string> stages = {"rm_menu"};
  stages.insert(stages.end(), k_solid_stages.begin(), k_solid_stages.end());
  stages.insert(stages.end(), k_stuffed_stages.begin(), k_stuffed_stages.end());
  for (const auto& s : stages) {
    const std::vector<double>& us = tally.stage_cpu_us[s];
    const double worst = us.empty() ? 0 : *std::max_element(us.begin(), us.end());
    std::printf("stage\t%s\t%zu\t%.1f\t%.1f\t%.1f\n", s.c_str(), us.size(), percentile(us, 0.50),
                percentile(us, 0.99), worst);
  }
  // Each kind of change, the slowest first by processor time (steadier than the wall clock on a
  // shared machine): how often it happened, then the median and the longest of its changes' worst
  // frames, wall time and processor time.
  std::vector<std::pair<double, std::string>> lines;
  for (const auto& [from_to, c] : tally.changes) {
    const double wall = *std::max_element(c.wall_us.begin(), c.wall_us.end());
    const double cpu = *std::max_element(c.cpu_us.begin(), c.cpu_us.end());
    char line[256];
    std::snprintf(line, sizeof line, "change\t%s\t%s\t%zu\t%.2f\t%.2f\t%.2f\t%.2f\n",
                  from_to.first.c_str(), from_to.second.c_str(), c.wall_us.size(),
                  percentile(c.wall_us, 0.5) / 1000, wall / 1000, percentile(c.cpu_us, 0.5) / 1000,
                  cpu / 1000);
    lines.emplace_back(cpu, line);
  }
  std::sort(lines.begin(), lines.end(), std::greater<>());
  for (const auto& l : lines) std::fputs(l.second.c_str(), stdout);
  if (!frames_out.empty()) write_frames(frames_out, tally);
  return 0;
}
