// The real window under a virtual display: the bot's screenshots show the engine test screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(RealWindow, ScreenshotsShowTheEngineTestScreen) {
#ifndef WORKSHOP_VIRTUAL_DISPLAY
  GTEST_SKIP() << "no sdl backend or no Xvfb on this machine";
#else
  wk::testing::TempDir out;
  // The GL driver keeps a little memory past the end of the process, where no suppression can
  // name it; leak checking is for our code, which the headless runs cover.
  const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") +
                              WORKSHOP_VIRTUAL_DISPLAY + " " + WORKSHOP_BOT + " --quiet --data " +
                              WORKSHOP_DATA +
                              " --backend sdl --start rm_engine_test --frames 120 --screenshots " +
                              out.path().string() + " --screenshot-every 60 >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<fs::path> shots;
  for (const auto& e : fs::directory_iterator(out.path())) shots.push_back(e.path());
  ASSERT_EQ(shots.size(), 2u);
  for (const fs::path& shot : shots) {
    auto bytes = wk::read_file_bytes(shot);
    ASSERT_TRUE(bytes);
    wk::DecodeResult png = wk::decode_image(*bytes);
    ASSERT_TRUE(png.pixels) << shot;
    EXPECT_EQ(png.pixels->width, 1024);
    EXPECT_EQ(png.pixels->height, 575);
    // A real picture of the screen has many colours; a blank one has one or two.
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i < png.pixels->rgba.size(); i += 4 * 97) {
      colours.insert(png.pixels->rgba[i] << 16 | png.pixels->rgba[i + 1] << 8 |
                     png.pixels->rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 100u) << shot;
  }
#endif
}

// The first frames after start: the window never shows a blank frame (the hall's pictures are
// drawn from the first frame the window shows), so no screenshot may be one.
TEST(RealWindow, ScreenshotsAreWhatTheWindowShowsFromTheFirstFrame) {
#ifndef WORKSHOP_VIRTUAL_DISPLAY
  GTEST_SKIP() << "no sdl backend or no Xvfb on this machine";
#else
  wk::testing::TempDir out;
  const std::string command =
      std::string("ASAN_OPTIONS=detect_leaks=0 ") + WORKSHOP_VIRTUAL_DISPLAY + " " + WORKSHOP_BOT +
      " --quiet --data " + WORKSHOP_DATA + " --backend sdl --window 800x600 --frames 10" +
      " --screenshots " + out.path().string() + " --screenshot-every 1 >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int seen = 0;
  for (const auto& e : fs::directory_iterator(out.path())) {
    auto bytes = wk::read_file_bytes(e.path());
    ASSERT_TRUE(bytes);
    wk::DecodeResult png = wk::decode_image(*bytes);
    ASSERT_TRUE(png.pixels) << e.path();
    // The whole window, its bars above and below the 16:9 scene included.
    EXPECT_EQ(png.pixels->width, 800);
    EXPECT_EQ(png.pixels->height, 600);
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i < png.pixels->rgba.size(); i += 4 * 97) {
      colours.insert(png.pixels->rgba[i] << 16 | png.pixels->rgba[i + 1] << 8 |
                     png.pixels->rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 50u) << e.path() << " is blank";
    ++seen;
  }
  EXPECT_EQ(seen, 10);
#endif
}

}  // namespace
