// The bot's command line. These options are a contract that tests, benchmarks and later work
// rely on: add to them, never change what an existing one means.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"

namespace wk::bot {

struct BotOptions {
  std::string data_dir = "build/data";
  std::string storage_dir;  // empty: a fresh temporary folder, removed at the end
  std::int64_t frames = 600;
  std::string start_screen;
  std::string touches_file;
  int window_w = 1024;
  int window_h = 575;
  OsKind os = OsKind::desktop;
  std::string device_lang = "en";
  bool offline = false;
  bool fullscreen = false;  // sdl backend: desktop fullscreen, --window the size for leaving it
  std::string autoplay;
  std::uint64_t seed = 1;
  bool strict_assets = false;
  std::string backend = "headless";
  std::string screenshots_dir;
  std::int64_t screenshot_every = 0;
  std::string record_file;
  bool bench_scene = false;
  bool frame_times = false;   // report the frames' wall time (p50, p99)
  bool quiet = false;         // only warnings and errors on stderr
  std::string until_screen;   // stop after the first frame drawn on this screen
  std::string packs_dir;      // language packs to install; empty: <data>/../packs
  bool frames_given = false;  // --frames was on the command line

  std::int64_t monkey = 0;                     // random gestures to send (0: no monkey)
  std::int64_t watchdog_frames = 5 * 60 * 60;  // the monkey's stall limit, outside the menu
  std::string tour_dir;          // visit every screen and write a picture of each here
  std::string packed_shots_dir;  // a picture of every toy standing in its open box, here

  bool consent_ask = false;       // the consent service asks for the age gate
  bool update_available = false;  // the store has a newer version (the update prompt is shown)
};

struct ParseResult {
  std::optional<BotOptions> options;
  std::string error;  // set when options is empty; "help" for --help
};

ParseResult parse_bot_options(const std::vector<std::string>& args);
const char* bot_usage();

}  // namespace wk::bot
