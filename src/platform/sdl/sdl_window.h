// The desktop window and its OpenGL context: 3.3 core, or OpenGL ES 3.0 (as phones and browsers
// have) when asked for. Owns SDL's video side: created first and
// closed last by SdlPlatform, so every other part can rely on SDL being up while it lives.
#pragma once

#include <string>

#include "platform/geometry.h"

struct SDL_Window;

namespace wk {

struct SdlWindowOptions {
  int width = 1024;
  int height = 575;
  bool vsync = true;
  bool resizable = true;
  bool hidden = false;
  // An OpenGL ES 3.0 context instead of 3.3 core. WORKSHOP_GLES=1 in the environment asks too, so
  // any of the programs and the window tests can be run on the ES path.
  bool gles = false;
  std::string title = "Toy Workshop";
};

class SdlWindow {
 public:
  explicit SdlWindow(const SdlWindowOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // False when SDL, the window or the GL context could not be made (already logged).
  bool ok() const { return context_ != nullptr; }
  SDL_Window* handle() const { return window_; }

  // Drawable size in pixels (larger than the window's size in points on high-DPI screens).
  Vec2 drawable_size() const;
  // Window size in points: what mouse coordinates are measured in.
  Vec2 point_size() const;
  // True when presenting waits for the display (swap interval set and accepted).
  bool vsync() const { return vsync_; }
  // The context is OpenGL ES.
  bool gles() const { return gles_; }
  // The display's refresh rate in Hz, 0 when unknown.
  int refresh_rate() const;
  // False while the window is minimised or hidden: nobody sees what would be drawn.
  bool showing() const;
  void present();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool video_up_ = false;
  bool vsync_ = false;
  bool gles_ = false;
};

}  // namespace wk
