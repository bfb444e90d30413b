// The first frames of the desktop game in a real window: what the child sees first is the hall
// fading in over the start screen, with no black frame and no jump.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "game/game.h"
#include "platform/file_storage.h"
#include "platform/headless/headless_platform.h"
#include "runtime/engine.h"
#include "sdl_test_platform.h"

namespace wk::testing {
namespace {

const std::filesystem::path k_data = WORKSHOP_DATA;

// The window's mean brightness, 0 to 255.
double brightness(const Pixels& p) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4 * 7, ++n)
    sum += 0.299 * p.rgba[i] + 0.587 * p.rgba[i + 1] + 0.114 * p.rgba[i + 2];
  return n == 0 ? 0 : sum / static_cast<double>(n);
}

// Mean absolute difference of two pictures of one size, per channel, 0 to 255.
double difference(const Pixels& a, const Pixels& b) {
  if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 255;
  double sum = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    for (size_t c = 0; c < 3; ++c) sum += std::abs(a.rgba[i + c] - b.rgba[i + c]);
  return sum / (static_cast<double>(a.rgba.size()) / 4 * 3);
}

TEST(FirstFrames, AnEnglishFirstStartFadesIntoTheHallWithoutABlackFrame) {
  WK_NEED_WINDOW();
  if (!std::filesystem::exists(k_data / "background")) GTEST_SKIP() << "no generated data";
  TempDir private_dir;
  HeadlessPlatform rest(k_data, private_dir.path(), gl.window_size());
  rest.device.lang = "en";
  Platform& base = rest.platform();
  Platform platform{gl,        base.audio, base.input, base.storage, base.extensions,
                    base.text, base.device};
  Engine engine(platform, 3);
  {
    game::Game game(engine, game::GameOptions{});
    game.start();
    std::vector<double> seen;
    std::vector<Pixels> frames;
    for (int frame = 1; frame <= 30; ++frame) {
      engine.run_frame();
      auto window = gl.read_window();
      ASSERT_TRUE(window);
      seen.push_back(brightness(*window));
      frames.push_back(std::move(*window));
      EXPECT_GT(seen.back(), 60) << "frame " << frame << " is (nearly) black";
    }
    EXPECT_EQ(engine.scene().current_screen(), "rm_menu");
    // The hall comes in by a fade: the picture draws nearer to the settled hall step by step,
    // over many frames, rather than jumping to it.
    std::vector<double> distance;
    for (const Pixels& f : frames) distance.push_back(difference(f, frames.back()));
    int steps = 0;
    for (size_t i = 1; i < distance.size(); ++i) {
      EXPECT_LE(distance[i], distance[i - 1] + 0.5) << "frame " << i + 1;
      if (distance[i] < distance[i - 1] - 0.05) ++steps;
      EXPECT_LE(distance[i - 1] - distance[i], distance.front() * 0.3 + 0.5) << "frame " << i + 1;
    }
    EXPECT_GE(steps, 8);
  }
}

}  // namespace
}  // namespace wk::testing
