// The real window under a virtual display with Mesa's software OpenGL: the hall, a solid stage
// and a stuffed stage each play for ten seconds; no picture may be blank and no OpenGL error
// may be logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/bot_run.h"
#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct Part {
  const char* what;
  std::string args;
};

TEST(WindowSmoke, TheHallASolidAndAStuffedStagePlayInARealWindow) {
#ifndef WORKSHOP_VIRTUAL_DISPLAY
  GTEST_SKIP() << "no sdl backend or no Xvfb on this machine";
#else
  const Part parts[] = {
      {"the hall", "--autoplay menu"},
      {"a solid stage", "--start rm_8_solid_0 --autoplay solid:4"},
      {"a stuffed stage", "--start rm_8_stuffed_0 --autoplay stuffed"},
  };
  // The pictures fall between transitions: a fade passes through black, which is one colour
  // for a moment by design (the frames are the same on every machine).
  for (const Part& part : parts) {
    SCOPED_TRACE(part.what);
    wk::testing::TempDir storage;
    wk::testing::TempDir shots;
    std::ofstream(storage.path() / "setting.json") << R"({"lang":"en","intro_enable":0})";
    const fs::path log = storage.path() / "stderr.txt";
    // Software OpenGL, as a machine without a graphics card has; the driver's own leftovers at
    // exit are not ours to check.
    const wk::testing::BotRun run = wk::testing::run_command(
        std::string("LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 ") +
            WORKSHOP_VIRTUAL_DISPLAY + " " + WORKSHOP_BOT + " --data " + WORKSHOP_DATA +
            " --backend sdl --storage " + storage.path().string() + " --frames 600 --screenshots " +
            shots.path().string() + " --screenshot-every 120 " + part.args,
        log.string());
    std::ifstream in(log);
    std::stringstream logged;
    logged << in.rdbuf();
    ASSERT_TRUE(run.result.is_object()) << logged.str();
    EXPECT_EQ(run.exit_code, 0) << logged.str();
    EXPECT_EQ(run.result["errors"], 0) << logged.str();
    EXPECT_EQ(run.result["frames"], 600);
    EXPECT_EQ(logged.str().find("OpenGL error"), std::string::npos) << logged.str();
    EXPECT_NE(logged.str().find("drawing with"), std::string::npos) << "no OpenGL renderer";

    int pictures = 0;
    for (const auto& e : fs::directory_iterator(shots.path())) {
      ++pictures;
      auto bytes = wk::read_file_bytes(e.path());
      ASSERT_TRUE(bytes);
      wk::DecodeResult png = wk::decode_image(*bytes);
      ASSERT_TRUE(png.pixels) << e.path();
      std::set<std::uint32_t> colours;
      for (size_t i = 0; i + 3 < png.pixels->rgba.size(); i += 4 * 13) {
        colours.insert(png.pixels->rgba[i] << 16 | png.pixels->rgba[i + 1] << 8 |
                       png.pixels->rgba[i + 2]);
        if (colours.size() > 1) break;
      }
      EXPECT_GT(colours.size(), 1u) << e.path() << " is one colour";
    }
    EXPECT_EQ(pictures, 5);
  }
#endif
}

}  // namespace
