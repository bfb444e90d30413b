// sdl_renderer_scene: the bench scene's work drawn with SDL2's own batched renderer, as a plain
// program written on SDL would draw it: the full-window backdrop, 300 moving, turning, scaled,
// tinted balls and 20 tinted targets, from the same pictures, every picture blended with linear
// filtering, one SDL_RenderCopyExF per picture. The comparison our renderer is run beside:
//
//   xvfb-run -a build/bin/sdl_renderer_scene --data build/data --window 1280x720 --frames 2000
//
// It prints one JSON line: {"bench_fps": ..., "peak_rss_kb": ...}, like the bot's bench scene.
#include <sys/resource.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pixels.h"

namespace {

// Decodes three pictures into textures, then draws a fixed number of frames as fast as they can be
// presented and prints the rate. The command line and the SDL hints are settled before the
// renderer exists, and loading ends before the clock starts, so only the frame loop is timed.
// Positions are in design units, which the renderer scales to the window. Each frame moves the
// balls by a fixed step rather than by elapsed time, so a slow machine draws the same pictures as
// a fast one.
constexpr float k_design_w = 1024;
constexpr float k_design_h = 575;
constexpr int k_balls = 300;
constexpr int k_targets = 20;

// Returns null on failure, which main treats as fatal. The texture belongs to the renderer and
// goes when that is destroyed.
SDL_Texture* load(SDL_Renderer* renderer, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  wk::DecodeResult decoded = wk::decode_image(bytes);
  if (!decoded.pixels) {
    std::fprintf(stderr, "%s: %s\n", file.string().c_str(), decoded.error.c_str());
    return nullptr;
  }
  wk::Pixels& p = *decoded.pixels;
  // The surface borrows the decoded pixels instead of copying them, so they must outlive it.
  // ABGR8888 names a packed 32-bit value: on a little-endian machine its bytes lie in memory as R,
  // G, B, A.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(p.rgba.data(), p.width, p.height, 32,
                                                            p.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// x and y are the centre in design units, vx and vy units per frame, angle and spin degrees and
// degrees per frame; phase, in radians, drives the pulsing size.
struct Ball {
  float x, y, vx, vy, angle, spin, phase;
  Uint8 r, g, b;
};

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path data = "build/data";
  int width = 1280;
  int height = 720;
  long frames = 2000;
  // Options come in pairs; an unknown pair is skipped and a last word without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view a = argv[i];
    if (a == "--data") data = argv[i + 1];
    if (a == "--frames") frames = std::atol(argv[i + 1]);
    if (a == "--window") std::sscanf(argv[i + 1], "%dx%d", &width, &height);
  }
  // The OpenGL backend with batching, linear filtering, presenting without waiting.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // SDL reads these hints when the renderer is created, and the scale quality when a texture is,
  // so they must be set before both.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "SDL renderer: %s\n", SDL_GetError());
    return 1;
  }
  // The scale keeps the aspect ratio: a 1280x720 window gives 1.25, so 575 units cover about 719
  // rows.
  SDL_RenderSetLogicalSize(renderer, static_cast<int>(k_design_w), static_cast<int>(k_design_h));
  SDL_Texture* backdrop = load(renderer, data / "test/engine_bg.png");
  SDL_Texture* ball = load(renderer, data / "test/ball.png");
  SDL_Texture* target = load(renderer, data / "test/target.png");
  if (backdrop == nullptr || ball == nullptr || target == nullptr) return 1;

  // The fixed seed gives the same balls on each run of a build. Braces evaluate left to right, so
  // the order of the draws below is fixed too.
  std::mt19937 rng(1);
  const auto uniform = [&rng](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng);
  };
  std::vector<Ball> balls(k_balls);
  for (Ball& b : balls) {
    b = {uniform(0, k_design_w),
         uniform(0, k_design_h),
         uniform(-3, 3),
         uniform(-2, 2),
         0,
         uniform(-4, 4),
         uniform(0, 6.28f),
         static_cast<Uint8>(uniform(120, 255)),
         static_cast<Uint8>(uniform(120, 255)),
         static_cast<Uint8>(uniform(120, 255))};
  }
  const SDL_Color target_colours[4] = {
      {230, 80, 80, 255}, {80, 200, 90, 255}, {80, 120, 230, 255}, {230, 200, 60, 255}};

  const auto started = std::chrono::steady_clock::now();
  long drawn = 0;
  for (; drawn < frames; ++drawn) {
    SDL_Event e;
    // Events are drained and dropped, so closing the window does not end the run.
    while (SDL_PollEvent(&e) != 0) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopyF(renderer, backdrop, nullptr, nullptr);
    for (Ball& b : balls) {
      b.x += b.vx;
      b.y += b.vy;
      // The test uses the centre, so a ball may hang half outside. With x 1022 and vx 3 it reaches
      // 1025, turns, and is back at 1022 on the next frame.
      if (b.x < 0 || b.x > k_design_w) b.vx = -b.vx;
      if (b.y < 0 || b.y > k_design_h) b.vy = -b.vy;
      b.angle += b.spin;
      b.phase += 0.05f;
      // The size swings between 0.55 and 1.05, one pulse in about 126 frames.
      const float s = 0.8f + 0.25f * std::sin(b.phase);
      const SDL_FRect where{b.x - 48 * s, b.y - 48 * s, 96 * s, 96 * s};
      // The tint is state of the one shared texture, so it must be set again before each copy.
      SDL_SetTextureColorMod(ball, b.r, b.g, b.b);
      // SDL turns clockwise for positive angles; the minus makes a positive angle
      // counterclockwise.
      SDL_RenderCopyExF(renderer, ball, nullptr, &where, -b.angle, nullptr, SDL_FLIP_NONE);
    }
    for (int i = 0; i < k_targets; ++i) {
      const SDL_Color c = target_colours[i % 4];
      SDL_SetTextureColorMod(target, c.r, c.g, c.b);
      // Two rows of ten, each rectangle centred on its grid point: target 13 is column 3, row 1,
      // centre (360, 350), so its corner is (285, 295). At 150 wide and 100 apart, neighbours
      // overlap.
      const SDL_FRect where{60.0f + (i % 10) * 100.0f - 75, 200.0f + (i / 10) * 150.0f - 55, 150,
                            110};
      SDL_RenderCopyF(renderer, target, nullptr, &where);
    }
    SDL_RenderPresent(renderer);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // On Linux ru_maxrss is in kilobytes and is the peak of the whole process, loading included.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("{\"frames\":%ld,\"bench_fps\":%.2f,\"peak_rss_kb\":%ld}\n", drawn,
              seconds > 0 ? drawn / seconds : 0.0, usage.ru_maxrss);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
