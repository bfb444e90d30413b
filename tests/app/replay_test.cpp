// A touch script recorded by a person on the desktop window replays in the headless bot to the
// same place: the hall, the parents' button, the gate answered, the sound switched off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/bot_run.h"
#include "platform/file_storage.h"
#include "platform/touch_script.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const fs::path recording =
    fs::path(WORKSHOP_SOURCE) / "tests" / "app" / "data" / "parents_sound_off.jsonl";

TEST(Replay, AWindowRecordingReachesTheSameScreenAndSettingsHeadless) {
  auto bytes = wk::read_file_bytes(recording);
  ASSERT_TRUE(bytes) << recording;
  const wk::TouchScript script = wk::parse_touch_script(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  ASSERT_EQ(script.skipped_lines, 0);
  ASSERT_FALSE(script.events.empty());
  const std::int64_t last = script.events.back().frame;

  // The settings the recording started from, as tests/app/data/record_parents_sound_off.sh
  // leaves them.
  wk::testing::TempDir storage;
  std::ofstream(storage.path() / "setting.json") << R"({"lang":"en","intro_enable":0})";
  const wk::testing::BotRun run =
      wk::testing::run_bot("--storage " + storage.path().string() + " --touches " +
                           recording.string() + " --frames " + std::to_string(last + 120));
  ASSERT_TRUE(run.result.is_object());
  EXPECT_EQ(run.exit_code, 0) << run.result;
  EXPECT_EQ(run.result["errors"], 0);
  EXPECT_EQ(run.result["screen"], "rm_parental");
  std::ifstream in(storage.path() / "setting.json");
  const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(settings.is_object());
  EXPECT_EQ(settings["sound"], 0);
  EXPECT_EQ(settings["music"], 0);  // no music without sound
}

}  // namespace
