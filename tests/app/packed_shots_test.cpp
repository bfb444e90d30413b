// Every toy a child makes, seen in its open gift box in a real window: the bot packs the four solid
// and the nine stuffed toys by touches and leaves a picture of each, and of its box just before,
// in the test's output folder (build/test-output/packed_toys/), where anyone can look at what the
// child sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/bot_run.h"
#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

wk::Pixels picture(const fs::path& file) {
  auto bytes = wk::read_file_bytes(file);
  if (!bytes) return {};
  wk::DecodeResult png = wk::decode_image(*bytes);
  return png.pixels ? *png.pixels : wk::Pixels{};
}

// Pixels of the box's opening (where the toy stands over the front wall, in design units) that
// differ clearly between two pictures of the same window.
int changed_in_opening(const wk::Pixels& a, const wk::Pixels& b) {
  if (a.width != b.width || a.height != b.height || a.width == 0) return -1;
  const float sx = a.width / 1024.0f, sy = a.height / 575.0f;
  int changed = 0;
  for (int y = static_cast<int>(225 * sy); y < static_cast<int>(310 * sy); ++y) {
    for (int x = static_cast<int>(380 * sx); x < static_cast<int>(548 * sx); ++x) {
      const size_t i = (static_cast<size_t>(y) * a.width + x) * 4;
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a.rgba[i + c] - b.rgba[i + c]));
      if (most > 40) ++changed;
    }
  }
  return changed;
}

TEST(PackedShots, EveryToyIsPicturedInItsBoxInARealWindow) {
#ifndef WORKSHOP_VIRTUAL_DISPLAY
  GTEST_SKIP() << "no sdl backend or no Xvfb on this machine";
#else
  const fs::path out = fs::path(WORKSHOP_TEST_OUTPUT) / "packed_toys";
  std::error_code ec;
  fs::remove_all(out, ec);
  const std::set<std::string> expected{"robot",   "ballerina", "car",  "train",   "bear",
                                       "chicken", "elephant",  "frog", "giraffe", "hare",
                                       "parrot",  "penguin",   "pig"};
  wk::testing::TempDir storage;
  std::ofstream(storage.path() / "setting.json") << R"({"lang":"en","intro_enable":0})";
  // Alone, the bot opens packaging for every toy in turn and packs it by touches.
  const wk::testing::BotRun run = wk::testing::run_command(
      std::string("ASAN_OPTIONS=detect_leaks=0 ") + WORKSHOP_VIRTUAL_DISPLAY + " " + WORKSHOP_BOT +
      " --quiet --data " + WORKSHOP_DATA + " --backend sdl --storage " + storage.path().string() +
      " --packed-shots " + out.string());
  ASSERT_TRUE(run.result.is_object()) << run.line;
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.result["packed_missed"], nlohmann::json::array());
  std::set<std::string> pictured;
  for (const auto& name : run.result["packed_pictures"]) pictured.insert(name);
  EXPECT_EQ(pictured, expected);
  for (const std::string& name : expected) {
    const wk::Pixels packed = picture(out / (name + ".png"));
    const wk::Pixels empty = picture(out / (name + "_box.png"));
    ASSERT_GT(packed.width, 0) << name;
    // The same box before and after the toy went in: the toy shows in its opening, a good part
    // of it (the open lid's gentle sway alone changes next to none).
    EXPECT_GT(changed_in_opening(packed, empty), 1000)
        << name << ": nothing of the toy shows, see " << (out / (name + ".png")).string();
  }
  std::printf("the pictures of the packed toys: %s\n", out.c_str());
#endif
}

}  // namespace
