// Opening the window: SDL video, a GL 3.3 core (or ES 3.0) context, the swap interval.
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "platform/log.h"

namespace wk {

// Brings up SDL video, then a window, then a GL context, each needing the one before. A failure at
// any of these is logged and ends construction, leaving the later members null or false. The
// queries and present() test those members, so they can be called on a half-built object: with a
// window but no context, sizes still answer while present() does nothing. The destructor undoes
// the steps in reverse.
SdlWindow::SdlWindow(const SdlWindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log(LogLevel::warning, "SDL video cannot start: ", SDL_GetError());
    return;
  }
  video_up_ = true;
  const char* gles_env = SDL_getenv("WORKSHOP_GLES");
  // Only the exact value "1" counts: "true" or an empty string leaves the choice to options.gles.
  gles_ = options.gles || (gles_env != nullptr && std::string_view(gles_env) == "1");
  // The attributes from here on must be set before SDL_CreateWindow, which picks the window's
  // pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles_ ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles_ ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // A small depth buffer: opaque pixels are drawn front to back and hide what lies behind them.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  const int x = options.centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : options.x;
  const int y = options.centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : options.y;
  window_ = SDL_CreateWindow(options.title.c_str(), x, y, std::max(1, options.width),
                             std::max(1, options.height), flags);
  if (window_ == nullptr) {
    log(LogLevel::warning, "the window cannot be opened: ", SDL_GetError());
    return;
  }
  // Fullscreen after the window is made, so the desktop knows its ordinary size for leaving it.
  if (options.fullscreen && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    log(LogLevel::warning, "the window cannot go fullscreen: ", SDL_GetError());
  }
  // This also makes the context current on the calling thread, which the swap interval calls below
  // rely on.
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    log(LogLevel::warning,
        gles_ ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ", SDL_GetError());
    return;
  }
  // Adaptive sync first (tears only when late), then plain vsync.
  if (options.vsync) {
    // An interval of -1 is refused where adaptive sync is unsupported, and only then is 1 tried;
    // vsync_ stays false if both are refused.
    vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync_) log(LogLevel::info, "vsync unavailable; the frame loop keeps time itself");
  } else {
    SDL_GL_SetSwapInterval(0);
  }
}

SdlWindow::~SdlWindow() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (video_up_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // Shuts down every SDL subsystem still running, whoever started it, so other users of SDL must
  // be finished by now.
  SDL_Quit();
}

Vec2 SdlWindow::drawable_size() const {
  if (window_ == nullptr) return {};
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::point_size() const {
  if (window_ == nullptr) return {};
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

int SdlWindow::refresh_rate() const {
  if (window_ == nullptr) return 0;
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // A display that cannot be found or queried gives 0, the same answer as SDL's own "unspecified"
  // rate.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool SdlWindow::showing() const {
  if (window_ == nullptr) return false;
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlWindow::present() {
  if (context_ != nullptr) SDL_GL_SwapWindow(window_);
}

}  // namespace wk
