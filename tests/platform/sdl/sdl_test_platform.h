// One hidden desktop platform shared by the SDL backend tests (a window and GL context take a
// while to make), plus helpers for reading pixels back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>

#include "platform/sdl/sdl_platform.h"
#include "support/temp_dir.h"

namespace wk::testing {

inline const std::filesystem::path k_sdl_test_data = WORKSHOP_SDL_TEST_DATA;

// The shared platform; nullptr when no display is available (the tests then skip).
inline SdlPlatform* sdl_platform() {
  static TempDir private_dir;
  static std::unique_ptr<SdlPlatform> platform = [] {
    SdlOptions o;
    o.data_dir = k_sdl_test_data;
    o.private_dir = private_dir.path();
    o.width = 320;
    o.height = 200;
    o.hidden = true;
    o.vsync = false;
    o.resizable = false;
    o.audio.silent = true;
    o.device_lang = "de";
    auto p = std::make_unique<SdlPlatform>(o);
    if (!p->ok()) {
      p.reset();
    } else {
      p->renderer.keep_presented_frames(true);  // the tests read the window after presenting
    }
    return p;
  }();
  return platform.get();
}

#define WK_NEED_WINDOW()                                                          \
  SdlPlatform* sdl = ::wk::testing::sdl_platform();                               \
  if (sdl == nullptr)                                                             \
    GTEST_SKIP() << "no display or no OpenGL 3.3 (run under a virtual X server)"; \
  GlRenderer& gl = sdl->renderer;                                                 \
  (void)gl

using Rgba = std::array<int, 4>;

inline Rgba pixel(const Pixels& p, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * p.width + x) * 4;
  return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

// Close enough for 8-bit GPU arithmetic.
inline ::testing::AssertionResult near(const Rgba& got, const Rgba& want, int tolerance = 3) {
  for (size_t i = 0; i < 4; ++i) {
    if (std::abs(got[i] - want[i]) > tolerance) {
      return ::testing::AssertionFailure()
             << "got (" << got[0] << "," << got[1] << "," << got[2] << "," << got[3] << ") want ("
             << want[0] << "," << want[1] << "," << want[2] << "," << want[3] << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

inline Pixels solid_pixels(int w, int h, Rgba c) {
  Pixels p;
  p.width = w;
  p.height = h;
  for (int i = 0; i < w * h; ++i)
    for (int v : c) p.rgba.push_back(static_cast<std::uint8_t>(v));
  return p;
}

// A frame drawing into a fresh transparent target of w x h with a one-to-one camera.
struct TargetFrame {
  TargetFrame(GlRenderer& r, int w, int h) : gl(r), target(r.create_target(w, h)) {
    gl.begin_frame();
    gl.set_target(target);
    gl.set_camera({{0, 0, float(w), float(h)}, {0, 0, float(w), float(h)}});
    gl.clear({0, 0, 0, 0});
  }
  ~TargetFrame() {
    gl.end_frame();
    gl.destroy_target(target);
  }
  Pixels read() { return *gl.read_pixels(); }
  GlRenderer& gl;
  TargetId target;
};

}  // namespace wk::testing
