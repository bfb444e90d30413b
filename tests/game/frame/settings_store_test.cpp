// The settings store: defaults, keeping what a person had, and surviving a kill mid-write.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "game/frame/settings_store.h"
#include "platform/file_storage.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace wk::game {
namespace {

using json = nlohmann::ordered_json;

class SettingsStore : public ::testing::Test {
 protected:
  SettingsStore() : storage(data.path(), priv.path()) {}
  json stored() const { return json::parse(*storage.read_text("setting.json")); }
  void store(const std::string& text) { ASSERT_TRUE(storage.write_text("setting.json", text)); }

  testing::LogCapture logs;
  testing::TempDir data, priv;
  FileStorage storage;
  Globals g;
};

TEST_F(SettingsStore, FreshStorageGetsEveryKeyWithItsDefaultInOrder) {
  get_setting(g, storage);
  const json expected = json::parse(R"({"rate":0,"music":1,"sound":1,"lang":"XX","run":1,
      "curr_house":0,"curr_stage":0,"intro_enable":1})");
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(stored().dump(), expected.dump());  // same order as start-up fills them
  EXPECT_EQ(g.current_mod, "XX");
  EXPECT_EQ(g.run_count, 1);
}

TEST_F(SettingsStore, RunGrowsByOnePerStart) {
  for (int run = 1; run <= 4; ++run) {
    Globals fresh;
    get_setting(fresh, storage);
    EXPECT_EQ(fresh.run_count, run);
    EXPECT_EQ(stored()["run"], run);
  }
}

TEST_F(SettingsStore, StoredKeysAreKeptAndMissingOnesAdded) {
  store(R"({"lang":"en","x":7,"music":0,"run":41})");
  get_setting(g, storage);
  const json s = stored();
  EXPECT_EQ(s["lang"], "en");
  EXPECT_EQ(s["x"], 7);
  EXPECT_EQ(s["music"], 0);
  EXPECT_EQ(s["run"], 42);
  EXPECT_EQ(s["sound"], 1);
  EXPECT_EQ(s["intro_enable"], 1);
  EXPECT_EQ(g.music, 0);
  EXPECT_EQ(g.current_mod, "en");
}

TEST_F(SettingsStore, ValuesOfTheWrongKindGetTheirDefaultAndOthersStayAsStored) {
  store(R"({"music":"loud","sound":1.5,"lang":"english","run":"many","intro_enable":null,
            "rate":[1],"curr_house":3,"note":"keep me","deep":{"a":[1,2]}})");
  get_setting(g, storage);
  const json s = stored();
  EXPECT_EQ(s["music"], 1);
  EXPECT_EQ(s["sound"], 1);
  EXPECT_EQ(s["lang"], "XX");
  EXPECT_EQ(s["run"], 1);
  EXPECT_EQ(s["intro_enable"], 1);
  EXPECT_EQ(s["rate"], 0);
  EXPECT_EQ(s["curr_house"], 3);
  EXPECT_EQ(s["note"], "keep me");
  EXPECT_EQ(s["deep"], json::parse(R"({"a":[1,2]})"));
  for (const char* bad : {"\"music\"", "\"sound\"", "\"lang\"", "\"run\"", "\"intro_enable\""}) {
    EXPECT_EQ(logs.count(LogLevel::warning, bad), 1u) << bad;
  }
  for (const char* code : {"en", "de", "XX", "Zh"}) EXPECT_TRUE(valid_language_code(code)) << code;
  for (const char* code : {"", "e", "eng", "e1", "é", "../"})
    EXPECT_FALSE(valid_language_code(code)) << code;
}

TEST_F(SettingsStore, AnUnreadableFileIsKeptAsideBeforeDefaultsAreWritten) {
  store("{\"music\": 0, \"lang\": \"en\"");  // cut off
  get_setting(g, storage);
  EXPECT_EQ(storage.read_text("setting.json.bad"), "{\"music\": 0, \"lang\": \"en\"");
  EXPECT_EQ(stored()["lang"], "XX");
  EXPECT_EQ(stored()["run"], 1);
  store("[1, 2, 3]");  // JSON, but not a map
  get_setting(g, storage);
  EXPECT_EQ(storage.read_text("setting.json.bad"), "[1, 2, 3]");
}

// Found by fuzzing: a value nested a million levels deep overflowed the stack when the map was
// copied and written, at every start. Such a file is unreadable; nesting that a person's own
// keys could plausibly use, brackets inside texts included, is kept.
TEST_F(SettingsStore, AFileNestedTooDeepIsKeptAsideInsteadOfCrashing) {
  const std::string deep =
      "{\"music\":0,\"a\":" + std::string(1000000, '[') + std::string(1000000, ']') + "}";
  store(deep);
  get_setting(g, storage);
  EXPECT_EQ(storage.read_text("setting.json.bad"), deep);
  EXPECT_EQ(stored()["music"], 1);

  const std::string nested =
      "{\"music\":0,\"a\":" + std::string(40, '[') + "\"[[[{{{\\\"\"" + std::string(40, ']') + "}";
  store(nested);
  get_setting(g, storage);
  EXPECT_EQ(stored()["music"], 0);
  EXPECT_EQ(stored()["a"], json::parse(nested)["a"]);
}

// The one-pass reader gives the map the library's own parser gives, order and repeated keys
// included, at every depth.
TEST(SettingsText, ReadsAsTheLibrarysParserDoes) {
  for (const char* text : {
           R"({})",
           R"({"music":0,"sound":1,"lang":"de","run":7})",
           R"({"b":1,"a":2,"b":3})",
           R"({"x":{"k":1,"j":[1,{"z":null,"y":true,"z":false}],"k":2.5},"w":"\u00e9\"q"})",
           R"({"big":18446744073709551615,"low":-9223372036854775808,"e":1e300})",
           R"([1,2,{"a":[]}])",
           R"("text")",
       }) {
    SCOPED_TRACE(text);
    const auto read = parse_settings_text(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->dump(), json::parse(text).dump());
  }
  for (const char* text : {"", "{", R"({"a":1,})", R"({"a":1} x)", "{\"a\":[1,2}", "nul"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parse_settings_text(text).has_value());
  }
}

TEST_F(SettingsStore, AHundredThousandKeysOfAnotherProgramAreKeptInTheirOrder) {
  std::string text = "{\"lang\":\"en\"";
  for (int i = 0; i < 100000; ++i) text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
  store(text + ",\"k5\":-5}");
  get_setting(g, storage);
  EXPECT_EQ(g.current_mod, "en");
  EXPECT_EQ(g.run_count, 1);
  const json map = *parse_settings_text(*storage.read_text("setting.json"));
  ASSERT_EQ(map.size(), 100001u + 7);  // theirs, and the game's seven others
  auto it = map.begin();
  EXPECT_EQ(it.key(), "lang");
  ++it;
  for (int i = 0; i < 100000; ++i, ++it) ASSERT_EQ(it.key(), "k" + std::to_string(i));
  // A key written twice keeps its first place and its last value.
  const auto k5 = std::next(map.begin(), 6);
  EXPECT_EQ(k5.key(), "k5");
  EXPECT_EQ(k5.value(), -5);
}

TEST_F(SettingsStore, AFolderAFifoOrAHugeFileInItsPlaceGivesTheDefaults) {
  namespace fs = std::filesystem;
  const fs::path file = priv.path() / "setting.json";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"folder", [&] { fs::create_directories(file / "inside"); }},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"huge sparse file", [&] { fs::resize_file(file, std::uintmax_t{1} << 40); }},
  };
  for (const auto& [name, plant] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(file);
    if (std::string_view(name) == "huge sparse file") std::ofstream(file).put('{');
    plant();
    testing::LogCapture seen;
    Globals fresh;
    get_setting(fresh, storage);
    EXPECT_EQ(fresh.current_mod, "XX");
    EXPECT_EQ(fresh.music, 1);
    EXPECT_EQ(fresh.run_count, 1);
    EXPECT_GE(seen.count(LogLevel::warning, "setting.json"), 1u);
  }
}

// What the game writes it reads back: a map of other keys just under the limit stays readable
// start after start, and a file over the limit is kept aside whole rather than written over.
TEST_F(SettingsStore, AMapNearTheSizeLimitStaysReadableAndALargerOneIsKeptAside) {
  namespace fs = std::filesystem;
  auto map_of_size = [](std::size_t bytes) {
    std::string text = "{\"lang\":\"en\",\"run\":8";
    for (int i = 0; text.size() + 40 < bytes; ++i)
      text += ",\"extra" + std::to_string(i) + "\":\"" + std::string(20, 'v') + "\"";
    return text + "}";
  };
  store(map_of_size(k_private_file_limit - 64));
  for (int run = 9; run <= 11; ++run) {
    Globals fresh;
    get_setting(fresh, storage);
    EXPECT_EQ(fresh.run_count, run);
    EXPECT_LE(fs::file_size(priv.path() / "setting.json"), k_private_file_limit);
  }
  EXPECT_FALSE(fs::exists(priv.path() / "setting.json.bad"));

  const std::string larger = map_of_size(k_private_file_limit + 4096);
  std::ofstream(priv.path() / "setting.json", std::ios::binary | std::ios::trunc) << larger;
  Globals fresh;
  get_setting(fresh, storage);
  EXPECT_EQ(fresh.run_count, 1);
  EXPECT_EQ(fs::file_size(priv.path() / "setting.json.bad"), larger.size());
  EXPECT_EQ(logs.count(LogLevel::warning, "keeping it as setting.json.bad"), 1u);
}

TEST_F(SettingsStore, SetSettingWritesTheSwitchesAndLanguage) {
  get_setting(g, storage);
  g.sound = 0;
  g.music = 0;
  g.current_mod = "de";
  set_setting(g, storage);
  const json s = stored();
  EXPECT_EQ(s["sound"], 0);
  EXPECT_EQ(s["music"], 0);
  EXPECT_EQ(s["lang"], "de");
  EXPECT_EQ(s["run"], 1);
}

// A child process rewrites the settings as fast as it can; it is killed at random moments.
// Whatever moment the kill comes, the file on disk parses and holds the whole map.
TEST_F(SettingsStore, KillAtAnyMomentLeavesAWholeFile) {
  get_setting(g, storage);
  std::mt19937 rng(12345);
  for (int round = 0; round < 200; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FileStorage s(data.path(), priv.path());
      Globals mine;
      get_setting(mine, s);
      for (int i = 0;; ++i) {
        mine.music = i % 2;
        mine.current_mod = i % 3 ? "en" : "de";
        mine.setting["padding"] = std::string(static_cast<size_t>(i % 4000), 'x');
        set_setting(mine, s);
      }
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(200, 3000)(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    auto text = storage.read_text("setting.json");
    ASSERT_TRUE(text.has_value()) << "round " << round;
    const json s = json::parse(*text, nullptr, false);
    ASSERT_TRUE(s.is_object()) << "round " << round << ": " << text->substr(0, 80);
    for (const char* key :
         {"rate", "music", "sound", "lang", "run", "curr_house", "curr_stage", "intro_enable"}) {
      ASSERT_TRUE(s.contains(key)) << key << " missing in round " << round;
    }
  }
}

}  // namespace
}  // namespace wk::game
