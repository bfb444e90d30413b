// The bot plays the solid workshop from the menu by touches: four toys, each exactly once, then
// it stops on the toy choice with the first toy of the next round, with every asset present.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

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

TEST(SolidBot, MakesFourToysOnceEachAndStopsOnTheNextRoundsFirstToy) {
  wk::testing::TempDir storage;
  std::ofstream(storage.path() / "setting.json") << R"({"lang":"en","intro_enable":0})";
  int exit_code = -1;
  const nlohmann::json result =
      run_bot(std::string("--data ") + WORKSHOP_DATA + " --storage " + storage.path().string() +
                  " --frames 40000 --autoplay solid:4 --strict-assets",
              exit_code);
  ASSERT_FALSE(result.is_discarded());
  EXPECT_EQ(exit_code, 0) << result.dump();
  EXPECT_EQ(result["missing_assets"], nlohmann::json::array());
  EXPECT_EQ(result["errors"], 0);
  EXPECT_EQ(result["screen"], "rm_8_solid_0");
  EXPECT_EQ(result["ended"], true) << "the plan stops the run once it is done";
  // A closed curtain waits for the praise that closes a stage, and for nothing beyond it.
  EXPECT_LT(result["still_curtain_beyond_line_s"].get<double>(), 0.3)
      << result["still_curtain_line"];

  const std::set<std::string> presentations = {"en/toys_robot_enter", "en/toys_ballerina_enter",
                                               "en/toys_car_enter", "en/game_8_mg1_train"};
  std::vector<std::string> presented;
  for (const auto& s : result["sounds"])
    if (presentations.count(s.get<std::string>())) presented.push_back(s);
  ASSERT_EQ(presented.size(), 5u) << result["sounds"];
  EXPECT_EQ(std::set<std::string>(presented.begin(), presented.begin() + 4), presentations);
  // Every toy was finished: assembled, fully painted and packed, each with its praise.
  const auto& sounds = result["sounds"];
  const auto count = [&](const std::string& name) {
    return std::count(sounds.begin(), sounds.end(), name);
  };
  EXPECT_EQ(count("snd_box_place"), 4);
  EXPECT_EQ(count("snd_box_tap_2"), 4);
  EXPECT_EQ(count("en/game_8_mg1_task2"), 4);
}

}  // namespace
