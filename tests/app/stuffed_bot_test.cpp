// The bot plays the stuffed workshop from the menu by touches for a whole round: nine animals,
// each exactly once, through every stage (fabric, laying and cutting the pattern, sewing,
// filling and decorating, packing), and stops on the toy choice of the next round.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "support/temp_dir.h"

namespace {

nlohmann::json run_bot(const std::string& args, int& exit_code) {
  const std::string command = std::string(WORKSHOP_BOT) + " --quiet " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return nullptr;
  std::array<char, 1 << 16> buffer{};
  std::string last;
  while (fgets(buffer.data(), buffer.size(), pipe)) last = buffer.data();
  const int status = pclose(pipe);
  exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  return nlohmann::json::parse(last, nullptr, false);
}

TEST(StuffedBot, MakesAllNineAnimalsOnceEachAndReturnsToTheChoiceForANewRound) {
  wk::testing::TempDir storage;
  std::ofstream(storage.path() / "setting.json") << R"({"lang":"en","intro_enable":0})";
  int exit_code = -1;
  const nlohmann::json result =
      run_bot(std::string("--data ") + WORKSHOP_DATA + " --storage " + storage.path().string() +
                  " --frames 120000 --autoplay stuffed:9 --strict-assets",
              exit_code);
  ASSERT_FALSE(result.is_discarded());
  EXPECT_EQ(exit_code, 0) << result.dump();
  EXPECT_EQ(result["missing_assets"], nlohmann::json::array());
  EXPECT_EQ(result["errors"], 0) << "no stage stalled, no toy came twice";
  EXPECT_EQ(result["screen"], "rm_8_stuffed_0");
  EXPECT_EQ(result["ended"], true);

  const auto& sounds = result["sounds"];
  const auto count = [&](const std::string& name) {
    return std::count(sounds.begin(), sounds.end(), name);
  };
  // The master presents each animal once, and the first of the next round.
  std::vector<std::string> presented;
  std::set<std::string> lines;
  for (const auto& toy : wk::game::stuffed_toys)
    lines.insert("en/" + std::string(toy.presentation_line));
  for (const auto& s : sounds)
    if (lines.count(s.get<std::string>())) presented.push_back(s);
  ASSERT_EQ(presented.size(), 10u) << sounds;
  EXPECT_EQ(std::set<std::string>(presented.begin(), presented.begin() + 9), lines);
  // Every stage of every toy was played: laid and cut, sewn, packed.
  EXPECT_EQ(count("en/game_8_mg2_cut_the_pieces_new"), 9);
  EXPECT_EQ(count("snd_pattern_show"), 9);
  EXPECT_EQ(count("en/game_8_mg2_stitch_the_contour"), 9);
  EXPECT_EQ(count("snd_box_place"), 9);
}

}  // namespace
