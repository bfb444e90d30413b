// Runs the real assetgen into a scratch folder and checks what the game will load from it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fonts.h"
#include "game/engine_test/engine_test_table.h"
#include "kit_run.h"
#include "output_dir.h"
#include "platform/ogg_info.h"
#include "platform/pixels.h"
#include "process.h"
#include "temp_folder.h"

namespace wk::assetgen {
namespace {

namespace fs = std::filesystem;
namespace table = wk::game::engine_test;

// Starts the built tool as a child process, with its path as argv[0] and `args` after it. Nothing
// is asserted here: each caller checks the exit code itself, so the same helper serves runs that
// must succeed and runs that must be refused.
ProcessResult run_assetgen(const std::vector<std::string>& args) {
  std::vector<std::string> argv{WORKSHOP_ASSETGEN_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  return run_process(argv);
}

// Every file with what identifies one write of it: replacing a file changes its inode and time.
std::map<std::string, std::pair<ino_t, std::int64_t>> snapshot(const fs::path& root) {
  // Keys are paths relative to `root`, so comparing two snapshots also catches files that were
  // added or removed. The time is kept in whole nanoseconds: 2 s and 5 ns become 2000000005. The
  // cast comes before the multiplication so that it is done in 64 bits.
  std::map<std::string, std::pair<ino_t, std::int64_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    struct stat st {};
    ::stat(entry.path().c_str(), &st);
    files[fs::relative(entry.path(), root).string()] = {
        st.st_ino, static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
  return files;
}

// Passed as one comma-separated `--only` value. The fixture's run and the repeated runs below
// share it, so a repeat covers the same outputs as the first run.
constexpr const char* k_groups = "engine_test,fonts";

class GeneratedData : public KitRun<GeneratedData> {
 protected:
  // Only the groups these tests look at: each test runs in a process of its own, and the whole
  // kit (packs included) would be made once per test.
  static void SetUpTestSuite() { run_kit({k_groups}); }
};

TEST_F(GeneratedData, PicturesDecodeAtTheirTableSizes) {
  for (const auto& entry : {table::background, table::ball, table::target, table::star}) {
    const Pixels pixels = picture(entry.path);
    EXPECT_EQ(pixels.width, entry.width) << entry.path;
    EXPECT_EQ(pixels.height, entry.height) << entry.path;
  }
}

TEST_F(GeneratedData, StarIsClearAroundItsPointsAndSolidInside) {
  const Pixels star = picture(table::star.path);
  ASSERT_FALSE(star.empty());
  const int w = star.width, h = star.height;
  // The points are fractions of the picture's size, so they move with it: in a 64 by 64 picture,
  // {w / 4, h / 8} is (16, 8). Corners use w - 1 and h - 1, the last valid pixel.
  for (const auto& [x, y] : {std::pair{0, 0},
                             {w - 1, 0},
                             {0, h - 1},
                             {w - 1, h - 1},
                             // between the top point and its neighbours, and under the star
                             {w / 4, h / 8},
                             {3 * w / 4, h / 8},
                             {w / 2, h - 4}}) {
    EXPECT_EQ(star.alpha_at(x, y), 0) << "at " << x << "," << y;
  }
  EXPECT_EQ(star.alpha_at(w / 2, h / 2), 255);
  EXPECT_EQ(star.alpha_at(w / 2, h / 4), 255);  // the upper point's body
}

TEST_F(GeneratedData, BackgroundIsOpaqueEverywhere) {
  const Pixels bg = picture(table::background.path);
  ASSERT_FALSE(bg.empty());
  // Counting first gives one failure with the number of bad pixels instead of one failure per
  // pixel.
  int clear = 0;
  for (int y = 0; y < bg.height; ++y) {
    for (int x = 0; x < bg.width; ++x) clear += bg.alpha_at(x, y) != 255;
  }
  EXPECT_EQ(clear, 0);
}

TEST_F(GeneratedData, PinwheelNamesBothTracksWithTheirLengths) {
  const auto file = bytes(table::pinwheel_path);
  // With exceptions turned off, malformed text gives a discarded value, which is not an object, so
  // the assertion below ends the test before any field is read.
  const auto json = nlohmann::json::parse(file.begin(), file.end(), nullptr, false);
  ASSERT_TRUE(json.is_object());
  EXPECT_TRUE(json["skeleton"]["spine"].get<std::string>().starts_with("4."));
  EXPECT_EQ(json["bones"].size(), 2u);
  ASSERT_TRUE(json["skins"].is_array());

  // A track lasts until its last key, over every timeline of every bone and slot.
  auto duration = [&](std::string_view name) {
    // Starting at -1 keeps a track without keys from passing as one of length 0. A key that has no
    // "time" counts as time 0.
    double end = -1;
    const auto& anim = json["animations"][std::string(name)];
    for (const char* part : {"bones", "slots"}) {
      if (!anim.contains(part)) continue;
      for (const auto& [owner, timelines] : anim[part].items()) {
        for (const auto& [kind, keys] : timelines.items()) {
          for (const auto& key : keys) end = std::max(end, key.value("time", 0.0));
        }
      }
    }
    return end;
  };
  EXPECT_NEAR(duration(table::pinwheel_spin), table::pinwheel_spin_seconds, 1e-4);
  EXPECT_NEAR(duration(table::pinwheel_pop), table::pinwheel_pop_seconds, 1e-4);

  // The spin is one whole turn of the wheel, so the loop point does not jump.
  const auto& turn =
      json["animations"][std::string(table::pinwheel_spin)]["bones"]["wheel"]["rotate"];
  // The absolute difference accepts either direction: turning from 0 to -360 passes just as 0 to
  // 360 does.
  EXPECT_NEAR(std::abs(turn.back()["value"].get<double>() - turn.front()["value"].get<double>()),
              360, 1e-3);
}

TEST_F(GeneratedData, PinwheelAtlasHoldsEveryAttachmentInsideItsPage) {
  const fs::path json_path = table::pinwheel_path;
  const auto json_bytes = bytes(table::pinwheel_path);
  const auto json = nlohmann::json::parse(json_bytes.begin(), json_bytes.end());
  // The atlas must lie beside the skeleton under the same name, with only the extension changed.
  const auto atlas_bytes = bytes(fs::path(json_path).replace_extension(".atlas").string());
  std::istringstream atlas(std::string(atlas_bytes.begin(), atlas_bytes.end()));

  std::string page_name, line, region;
  std::getline(atlas, page_name);
  int page_w = 0, page_h = 0;
  std::map<std::string, std::array<int, 4>> bounds;
  // A line without a colon names a region, and the bounds line after it is stored under that name:
  // "hub" followed by "bounds: 2,2,40,40" gives bounds["hub"] = {2, 2, 40, 40}. The page's name is
  // taken before the loop so that it is not read as a region; other lines with a colon are
  // ignored.
  while (std::getline(atlas, line)) {
    if (std::sscanf(line.c_str(), "size: %d,%d", &page_w, &page_h) == 2) continue;
    std::array<int, 4> b{};
    if (std::sscanf(line.c_str(), "bounds: %d,%d,%d,%d", &b[0], &b[1], &b[2], &b[3]) == 4) {
      bounds[region] = b;
    } else if (line.find(':') == std::string::npos) {
      region = line;
    }
  }
  const Pixels page = picture((json_path.parent_path() / page_name).string());
  EXPECT_EQ(page.width, page_w);
  EXPECT_EQ(page.height, page_h);
  int attachments = 0;
  for (const auto& [slot, entries] : json["skins"][0]["attachments"].items()) {
    for (const auto& [name, attachment] : entries.items()) {
      ++attachments;
      // This has to come before the lookup, because operator[] on a map would insert a box of
      // zeros for a missing name.
      ASSERT_TRUE(bounds.contains(name)) << name;
      const auto [x, y, w, h] = bounds[name];
      // Equal sizes mean the region is stored at the attachment's own scale, neither trimmed nor
      // turned on its side.
      EXPECT_EQ(w, attachment["width"].get<int>()) << name;
      EXPECT_EQ(h, attachment["height"].get<int>()) << name;
      EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= page_w && y + h <= page_h) << name;
    }
  }
  EXPECT_EQ(attachments, 6);  // stick, four vanes, hub
}

TEST_F(GeneratedData, SoundsAreMonoOggVorbisWithALength) {
  for (std::string_view path : {table::tap_sound, table::hello_voice}) {
    const auto info = read_ogg_info(bytes(path));
    ASSERT_TRUE(info.has_value()) << path;
    EXPECT_GT(info->seconds, 0.05) << path;
    EXPECT_EQ(info->channels, 1) << path;
    EXPECT_EQ(info->sample_rate, 44100) << path;
  }
  // Spoken slowly, "Hello! Touch the stars." takes well over a second.
  EXPECT_GT(read_ogg_info(bytes(table::hello_voice))->seconds, 1.2);
}

TEST_F(GeneratedData, FontsAreCopiedUnchanged) {
  for (std::string_view font : game_fonts) {
    const auto copy = bytes("fonts/" + std::string(font));
    // Without this, an empty copy of an empty source would satisfy the comparison below.
    EXPECT_FALSE(copy.empty()) << font;
    EXPECT_EQ(copy, read_file_bytes(fs::path(noto_folder) / std::string(font))) << font;
  }
}

TEST_F(GeneratedData, SecondRunRewritesNothingAndRestoresADeletedOutput) {
  const auto before = snapshot(data());
  ASSERT_TRUE(run_assetgen({"--out", data().string(), "--only", k_groups}).ok());
  // Equal inodes and times show the files were left alone; comparing contents would also accept a
  // rewrite with the same bytes. This must come before the deletion below, which changes the
  // folder.
  EXPECT_EQ(snapshot(data()), before);

  // The record of encoded sounds must not hide a sound that is gone.
  fs::remove(data() / std::string(table::tap_sound));
  ASSERT_TRUE(run_assetgen({"--out", data().string(), "--only", k_groups}).ok());
  EXPECT_TRUE(read_ogg_info(bytes(table::tap_sound)).has_value());
}

TEST(AssetgenCommandLine, OnlyMakesTheChosenGroup) {
  TempFolder scratch;
  const ProcessResult run =
      run_assetgen({"--out", (scratch.path() / "data").string(), "--only", "fonts"});
  ASSERT_TRUE(run.ok()) << run.error_output;
  EXPECT_TRUE(fs::exists(scratch.path() / "data/fonts" / std::string(game_fonts[0])));
  // The star belongs to the group that was not asked for, so its absence shows that `--only`
  // really limits the run.
  EXPECT_FALSE(fs::exists(scratch.path() / "data" / std::string(table::star.path)));
}

TEST(AssetgenCommandLine, RefusesUnknownGroupsAndMissingOut) {
  TempFolder scratch;
  EXPECT_EQ(run_assetgen({"--out", scratch.path().string(), "--only", "no_such_group"}).exit_code,
            2);
  EXPECT_EQ(run_assetgen({"--only", "fonts"}).exit_code, 2);
  // The first refused run was given this folder, so it must still be empty: an unknown group is
  // turned down before any output is written.
  EXPECT_TRUE(fs::is_empty(scratch.path()));
}

}  // namespace
}  // namespace wk::assetgen
