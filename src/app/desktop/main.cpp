// The desktop game: a window, the engine and the game, sixty frames a second until the window
// closes. The game takes no options; the program answers --help and --version. The data folder
// is found beside the program, under its install prefix or where WORKSHOP_DATA_DIR says.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/desktop/desktop_start.h"
#include "game/game.h"
#include "platform/file_storage.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/engine.h"
#include "runtime/frame_pacer.h"

#ifndef WORKSHOP_VERSION
#define WORKSHOP_VERSION "0"
#endif
#ifndef WORKSHOP_INSTALLED_DATA_DIR
#define WORKSHOP_INSTALLED_DATA_DIR ""
#endif

namespace {

constexpr const char* k_title = "Toy Workshop";

std::filesystem::path exe_folder() {
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path dir = base;
    SDL_free(base);
    return dir;
  }
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

// The window's first place: remembered, else sized to the main screen.
void place_window(wk::SdlOptions& options, const std::filesystem::path& place_file,
                  wk::WindowPlace& opened) {
  if (const auto place = wk::opening_window_place(place_file)) {
    opened = *place;
    options.centred = false;
    options.x = place->rect.x;
    options.y = place->rect.y;
    options.width = place->rect.w;
    options.height = place->rect.h;
    options.fullscreen = place->fullscreen;
  } else {
    opened = {{0, 0, options.width, options.height}, false};
  }
}

}  // namespace

// Whatever escapes the game (it absorbs its own failures) ends the program with a clear line, not
// an abort.
int main(int argc, char** argv) try {
  const std::string program = argc > 0 && argv[0] != nullptr
                                  ? std::filesystem::path(argv[0]).filename().string()
                                  : std::string("workshop");
  const wk::desktop::CommandLine line = wk::desktop::parse_command_line(argc, argv);
  switch (line.action) {
    case wk::desktop::CommandLine::Action::help:
      std::cout << wk::desktop::usage_text(program);
      return 0;
    case wk::desktop::CommandLine::Action::version:
      std::cout << k_title << ' ' << WORKSHOP_VERSION << '\n';
      return 0;
    case wk::desktop::CommandLine::Action::refuse:
      std::cerr << program << ": unknown option " << line.refused << "\n\n"
                << wk::desktop::usage_text(program);
      return 2;
    case wk::desktop::CommandLine::Action::play:
      break;
  }

  std::string why;
  if (!wk::display_available(why)) {
    std::cerr << program << ": " << why << "; the game needs a screen to play on.\n";
    return 1;
  }
  wk::tune_allocator();
  wk::SdlOptions options;
  const char* named = std::getenv(wk::desktop::data_dir_variable);
  const auto data = wk::desktop::find_data_folder(
      wk::desktop::data_folder_candidates(exe_folder(), named, WORKSHOP_INSTALLED_DATA_DIR));
  if (!data) {
    const std::string where =
        named != nullptr && *named != '\0'
            ? std::string(" in ") + named + " (named by " + wk::desktop::data_dir_variable + ")"
            : std::string(". Reinstall the game, or name its data folder in ") +
                  wk::desktop::data_dir_variable;
    wk::show_fatal_error(nullptr, k_title, "The game's data cannot be found" + where + ".");
    return 1;
  }
  options.data_dir = *data;
  wk::log(wk::LogLevel::info, "game data in ", data->string());
  options.title = k_title;
  options.private_dir = wk::default_private_dir();
  // One running copy per private folder: a second would write over the first one's settings.
  const wk::SingleCopyLock single_copy(options.private_dir);
  if (!single_copy.held()) {
    wk::log(wk::LogLevel::warning, "another copy of the game is running on ",
            options.private_dir.string(), "; this one does not start");
    wk::show_fatal_error(nullptr, k_title,
                         "The toy workshop is already open. Switch to its window to play.");
    return 1;
  }
  const std::filesystem::path place_file = options.private_dir / std::string(wk::window_place_file);
  wk::WindowPlace opened;
  place_window(options, place_file, opened);
  wk::SdlPlatform sdl(options);
  if (!sdl.ok()) {
    wk::show_fatal_error(sdl.window.handle(), k_title,
                         "The game cannot start: it needs OpenGL 3.3 and none could be opened. "
                         "Updating the graphics driver may help.");
    return 1;
  }
  wk::set_window_icon(sdl.window.handle(), options.data_dir / "icons" / "workshop_128.png");
  // Destroyed before the window: writes where the window stood when the game closed.
  wk::WindowPlaceKeeper keeper(sdl.window.handle(), place_file, opened);

  const auto seed =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  wk::Engine engine(sdl.platform(), seed);
  wk::game::Game game(engine, {});
  game.start();

  const int refresh = sdl.window.refresh_rate();
  wk::FramePacer pacer(sdl.vsync() && refresh >= 59 && refresh <= 61);
  while (!sdl.input.quit_requested() && !sdl.device.end_requested()) {
    if (sdl.rest_while_hidden()) continue;  // minimised or hidden: no frames, no sound
    engine.run_frame();
    pacer.wait();
  }
  return 0;
} catch (const std::exception& e) {
  wk::log(wk::LogLevel::error, "the desktop game stopped: ", e.what());
  std::fprintf(stderr, "workshop: stopped by an unexpected failure: %s\n", e.what());
  return 1;
} catch (...) {
  wk::log(wk::LogLevel::error, "the desktop game stopped on an unknown failure");
  return 1;
}
