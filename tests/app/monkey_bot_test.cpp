// The monkey soak through the bot: it roams every part of the game by itself, plays on past a
// quitting dialog, repeats itself for a seed, and its watchdog fails a run that stalls.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "app/bot_run.h"
#include "support/temp_dir.h"

namespace {

using wk::testing::run_bot;

bool contains(const nlohmann::json& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(MonkeyBot, RoamsEveryPartOfTheGameAndKeepsTheClosingLineInOrder) {
  wk::testing::TempDir storage;
  const wk::testing::BotRun run =
      run_bot("--storage " + storage.path().string() + " --monkey 2500 --seed 1 --device-lang de");
  const nlohmann::json& r = run.result;
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(run.exit_code, 0) << r.dump().substr(0, 2000);
  EXPECT_EQ(r["errors"], 0);
  EXPECT_EQ(r["watchdog"], false);
  EXPECT_EQ(r["monkey_touches"].get<int>() + r["monkey_keys"].get<int>(), 2500);
  EXPECT_GT(r["monkey_keys"].get<int>(), 0);
  // The game's own keys first, in their order; the monkey's after them.
  const nlohmann::ordered_json in_order = nlohmann::ordered_json::parse(run.line);
  std::vector<std::string> keys;
  for (auto it = in_order.begin(); it != in_order.end(); ++it) keys.push_back(it.key());
  const std::vector<std::string> first{"frames", "screen", "missing_assets",
                                       "errors", "sounds", "ended"};
  ASSERT_GE(keys.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 6), first);
  EXPECT_GT(std::find(keys.begin(), keys.end(), "monkey_touches") - keys.begin(), 5);

  // A German device meets the language screen first (an English one goes straight to the hall).
  for (const char* screen :
       {"rm_menu", "rm_8_solid_0", "rm_8_stuffed_0", "rm_pause", "rm_parental", "rm_langSel"}) {
    EXPECT_TRUE(contains(r["screens_visited"], screen)) << screen << " " << r["screens_visited"];
  }
  EXPECT_TRUE(contains(r["windows_visited"], "parents_gate")) << r["windows_visited"];
  // The exit dialog was answered yes along the way: the game ended and was started again, on
  // the same storage (each start counts a run in the settings).
  EXPECT_GE(r["restarts"].get<int>(), 1);
  EXPECT_EQ(r["ended"], false);
  std::ifstream in(storage.path() / "setting.json");
  const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(settings.is_object());
  EXPECT_EQ(settings["run"], r["restarts"].get<int>() + 1);
}

TEST(MonkeyBot, SameSeedSameRunAndAnotherSeedAnother) {
  const auto line = [](int seed) {
    return run_bot("--monkey 300 --seed " + std::to_string(seed)).result.dump();
  };
  const std::string a = line(4);
  EXPECT_EQ(a, line(4));
  EXPECT_NE(a, line(5));
}

TEST(MonkeyBot, TheWatchdogFailsARunStuckOnOneScreen) {
  // The engine test screen has no way out: every touch and key stays on it.
  const wk::testing::BotRun run = run_bot("--start rm_engine_test --monkey 5000 --watchdog 900");
  ASSERT_TRUE(run.result.is_object());
  EXPECT_NE(run.exit_code, 0);
  EXPECT_EQ(run.result["watchdog"], true);
  EXPECT_GE(run.result["errors"].get<int>(), 1);
  EXPECT_EQ(run.result["screen"], "rm_engine_test");
  // It stops at the stall, long before the touches are spent.
  EXPECT_LT(run.result["monkey_touches"].get<int>() + run.result["monkey_keys"].get<int>(), 5000);
}

// Two copies on one private folder: while the first plays, a second says so and does not start
// (it would clear the first one's writes in progress); once the first has gone, one starts again.
TEST(MonkeyBot, ASecondCopyOnTheSamePrivateFolderSaysSoAndDoesNotStart) {
  wk::testing::TempDir storage, scratch;
  const std::string dir = storage.path().string();
  const std::string pid_file = (scratch.path() / "pid").string();
  ASSERT_EQ(
      std::system(("sh -c 'echo $$ > " + pid_file + "; exec " + WORKSHOP_BOT + " --quiet --data " +
                   WORKSHOP_DATA + " --storage " + dir + " --monkey 1000000 >/dev/null 2>&1' &")
                      .c_str()),
      0);
  for (int i = 0; i < 200 && !std::filesystem::exists(storage.path() / "setting.json"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::string log = (scratch.path() / "second.log").string();
  const wk::testing::BotRun second = run_bot("--storage " + dir + " --frames 60", log);
  std::ifstream pid_in(pid_file);
  int first = 0;
  pid_in >> first;
  ASSERT_GT(first, 0);
  ::kill(first, SIGKILL);
  for (int i = 0; i < 200 && ::kill(first, 0) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(second.exit_code, 6);
  std::ifstream said(log);
  const std::string text((std::istreambuf_iterator<char>(said)), {});
  EXPECT_NE(text.find("another copy of the game is running"), std::string::npos) << text;
  EXPECT_EQ(run_bot("--storage " + dir + " --frames 60").exit_code, 0);
}

TEST(MonkeyBot, RejectsBadMonkeyOptions) {
  for (const char* args : {"--monkey 0", "--monkey lots", "--monkey 10 --autoplay menu",
                           "--monkey 10 --watchdog 0", "--tour /tmp/x --monkey 10"}) {
    EXPECT_EQ(run_bot(args).exit_code, 2) << args;
  }
}

}  // namespace
