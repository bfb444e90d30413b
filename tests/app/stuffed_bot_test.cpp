// The bot plays the stuffed workshop from the menu by touches for a whole round: nine animals,
// each exactly once, through every stage (fabric, laying and cutting the pattern, sewing,
// filling and decorating, packing), and stops on the toy choice of the next round.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/bot_run.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "support/temp_dir.h"

namespace {

TEST(StuffedBot, MakesAllNineAnimalsOnceEachAndReturnsToTheChoiceForANewRound) {
  wk::testing::TempDir storage;
  std::ofstream(storage.path() / "setting.json") << R"({"lang":"en","intro_enable":0})";
  const wk::testing::BotRun run =
      wk::testing::run_bot("--storage " + storage.path().string() +
                           " --frames 120000 --autoplay stuffed:9 --strict-assets");
  const nlohmann::json& result = run.result;
  ASSERT_FALSE(result.is_discarded()) << run.line;
  EXPECT_EQ(run.exit_code, 0) << result.dump();
  EXPECT_EQ(result["missing_assets"], nlohmann::json::array());
  EXPECT_EQ(result["errors"], 0) << "no stage stalled, no toy came twice";
  EXPECT_EQ(result["screen"], "rm_8_stuffed_0");
  EXPECT_EQ(result["ended"], true);
  // No closed curtain stood over a stage waiting for a line the child had already acted on.
  EXPECT_LT(result["still_curtain_beyond_line_s"].get<double>(), 0.3)
      << result["still_curtain_line"];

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
