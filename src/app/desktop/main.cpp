// The desktop game: a window, the engine and the game, sixty frames a second until the window
// closes. It takes no command-line options; the data folder is "data" beside the program's folder.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>

#include "game/game.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/engine.h"

namespace {

std::filesystem::path data_folder() {
  std::filesystem::path exe_dir;
  if (char* base = SDL_GetBasePath()) {
    exe_dir = base;
    SDL_free(base);
  } else {
    std::error_code ec;
    exe_dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  }
  // build/bin/workshop reads build/data.
  return (exe_dir / ".." / "data").lexically_normal();
}

// Keeps the fixed step of 60 frames a second. With vsync on a 60 Hz display, presenting already
// waits for the display and this only steps in when presenting returned early (a hidden window
// does not wait); otherwise it sleeps to the next frame's time.
class FramePacer {
 public:
  explicit FramePacer(bool display_paces) : display_paces_(display_paces) {}

  void wait() {
    using clock = std::chrono::steady_clock;
    const auto now = clock::now();
    if (display_paces_) {
      // A display frame is ~16.7 ms; anything much shorter means presenting did not wait.
      const auto earliest = last_ + frame_ - std::chrono::microseconds(1500);
      if (now < earliest) std::this_thread::sleep_until(earliest);
      last_ = clock::now();
      return;
    }
    next_ += frame_;
    if (now > next_ + std::chrono::milliseconds(100)) {
      next_ = now;  // far behind (a stall): start counting again rather than rush to catch up
    } else if (now < next_) {
      std::this_thread::sleep_until(next_);
    }
  }

 private:
  using duration = std::chrono::steady_clock::duration;
  const duration frame_ =
      std::chrono::duration_cast<duration>(std::chrono::duration<double>(wk::k_frame_seconds));
  bool display_paces_;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

}  // namespace

int main(int, char**) {
  wk::tune_allocator();
  wk::SdlOptions options;
  options.data_dir = data_folder();
  wk::SdlPlatform sdl(options);
  if (!sdl.ok()) {
    wk::log(wk::LogLevel::error, "the desktop game cannot start without a window and OpenGL 3.3");
    return 1;
  }
  if (!std::filesystem::is_directory(options.data_dir)) {
    wk::log(wk::LogLevel::warning, "no data folder at ", options.data_dir.string());
  }

  const auto seed =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  wk::Engine engine(sdl.platform(), seed);
  wk::game::Game game(engine, {});
  game.start();

  const int refresh = sdl.window.refresh_rate();
  FramePacer pacer(sdl.vsync() && refresh >= 59 && refresh <= 61);
  while (!sdl.input.quit_requested() && !sdl.device.end_requested()) {
    if (sdl.rest_while_hidden()) continue;  // minimised or hidden: no frames, no sound
    engine.run_frame();
    pacer.wait();
  }
  return 0;
}
