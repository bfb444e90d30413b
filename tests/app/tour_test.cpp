// The screenshot tour: one picture of every screen and window, named after it, and a contact
// sheet listing them all; headless for the names, in a real window for what they show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot_run.h"
#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string>& every_stop() {
  static const std::vector<std::string> names{"rm_start",
                                              "rm_swap",
                                              "rm_menu",
                                              "dialog_exit",
                                              "dialog_no_inet",
                                              "dialog_start_lang",
                                              "dialog_clear_shelf",
                                              "parents_gate",
                                              "rm_parental",
                                              "rm_langSel",
                                              "rm_age_input",
                                              "rm_8_solid_0",
                                              "rm_pause",
                                              "rm_8_solid_1",
                                              "rm_8_solid_2",
                                              "rm_8_solid_packaging",
                                              "rm_8_stuffed_0",
                                              "rm_8_stuffed_1",
                                              "rm_8_stuffed_2",
                                              "rm_8_stuffed_3",
                                              "rm_8_stuffed_4",
                                              "rm_8_stuffed_packaging"};
  return names;
}

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Checks the folder holds a picture of every stop and the sheet shows each one by name.
void expect_full_tour(const wk::testing::BotRun& run, const fs::path& dir) {
  ASSERT_TRUE(run.result.is_object());
  EXPECT_EQ(run.exit_code, 0) << run.result.dump().substr(0, 1500);
  EXPECT_EQ(run.result["errors"], 0);
  EXPECT_EQ(run.result["tour_missed"], nlohmann::json::array());
  const std::string index = read_text(dir / "index.html");
  for (const std::string& name : every_stop()) {
    EXPECT_TRUE(fs::is_regular_file(dir / (name + ".png"))) << name;
    EXPECT_NE(index.find("<img src=\"" + name + ".png\""), std::string::npos) << name;
    EXPECT_NE(index.find("<figcaption>" + name + "</figcaption>"), std::string::npos) << name;
  }
}

TEST(Tour, HeadlessVisitsEveryScreenAndWritesTheContactSheet) {
  wk::testing::TempDir storage;
  wk::testing::TempDir out;
  const wk::testing::BotRun run = wk::testing::run_bot(
      "--storage " + storage.path().string() + " --strict-assets --tour " + out.path().string());
  expect_full_tour(run, out.path());
  EXPECT_EQ(run.result["tour_pictures"].size(), every_stop().size());
}

TEST(Tour, InARealWindowEveryPictureShowsTheScreen) {
#ifndef WORKSHOP_VIRTUAL_DISPLAY
  GTEST_SKIP() << "no sdl backend or no Xvfb on this machine";
#else
  wk::testing::TempDir storage;
  wk::testing::TempDir out;
  const wk::testing::BotRun run = wk::testing::run_command(
      std::string("ASAN_OPTIONS=detect_leaks=0 ") + WORKSHOP_VIRTUAL_DISPLAY + " " + WORKSHOP_BOT +
      " --quiet --data " + WORKSHOP_DATA + " --backend sdl --storage " + storage.path().string() +
      " --tour " + out.path().string());
  expect_full_tour(run, out.path());
  for (const std::string& name : every_stop()) {
    auto bytes = wk::read_file_bytes(out.path() / (name + ".png"));
    ASSERT_TRUE(bytes) << name;
    wk::DecodeResult png = wk::decode_image(*bytes);
    ASSERT_TRUE(png.pixels) << name;
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i + 3 < png.pixels->rgba.size(); i += 4 * 31) {
      colours.insert(png.pixels->rgba[i] << 16 | png.pixels->rgba[i + 1] << 8 |
                     png.pixels->rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 20u) << name << " looks blank";
  }
#endif
}

}  // namespace
