// The bot as tests and newcomers run it: its closing line, its exit codes, bad input files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace {

// Each test here starts the bot program through a shell, waits for it to end and judges it from
// outside: by its exit code, by the JSON object on the last line of its standard output and, in
// some tests, by the settings file it leaves behind. run_bot does the starting and parsing and
// hands the outcome back as a BotRun. Where runs share a --storage folder, the later ones see what
// the earlier ones saved, so their order matters. The closing test plants odd files in that folder
// and also reads the warnings from standard error.
struct BotRun {
  // Stays -1 when the pipe to the shell could not be opened, a value no exit status can have.
  int exit_code = -1;
  std::string last_line;
  nlohmann::json result;
};

// Standard error is kept out of the pipe, so the last line read comes from standard output. The
// arguments go into a shell command unquoted, so paths in them must be free of spaces and shell
// characters.
BotRun run_bot(const std::string& args, const std::string& stderr_to = "/dev/null") {
  const std::string command = std::string(WORKSHOP_BOT) + " --quiet " + args + " 2>" + stderr_to;
  BotRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  // fgets takes at most 4095 characters at a time; a longer closing line arrives in pieces and is
  // joined again here.
  std::string out;
  while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  const int status = pclose(pipe);
  // 128 marks an end that was not a normal exit, such as death by a signal.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  // With trailing newlines gone, the text after the last remaining newline is the closing line;
  // output without a newline is taken whole.
  run.last_line = out.substr(out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1);
  // The false turns exceptions off: text that is not JSON gives a discarded value, which a test
  // can check before indexing it.
  run.result = nlohmann::json::parse(run.last_line, nullptr, false);
  return run;
}

const std::string data_args = std::string("--data ") + WORKSHOP_DATA + " --start rm_engine_test";

TEST(Bot, PlaysTheEngineTestScreenAndReportsOneJsonLine) {
  BotRun run = run_bot(data_args + " --frames 240 --autoplay engine_test --strict-assets");
  // Indexing a discarded result by key would throw, so the test stops here and shows the raw line
  // instead.
  ASSERT_FALSE(run.result.is_discarded()) << run.last_line;
  EXPECT_EQ(run.exit_code, 0) << run.last_line;
  EXPECT_EQ(run.result["frames"], 240);
  EXPECT_EQ(run.result["screen"], "rm_engine_test");
  EXPECT_EQ(run.result["missing_assets"], nlohmann::json::array());
  EXPECT_EQ(run.result["errors"], 0);
  EXPECT_EQ(run.result["ended"], false);
  const auto& sounds = run.result["sounds"];
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "en/test_hello"), sounds.end()) << sounds;
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "snd_test_tap"), sounds.end()) << sounds;
}

TEST(Bot, MissingAssetsAreListedAndFailOnlyAStrictRun) {
  wk::testing::TempDir empty;
  BotRun lenient =
      run_bot("--data " + empty.path().string() + " --start rm_engine_test --frames 10");
  EXPECT_EQ(lenient.exit_code, 0);
  EXPECT_FALSE(lenient.result["missing_assets"].empty());
  // The same empty data folder and frame count as the lenient run, so --strict-assets alone
  // accounts for the different exit code.
  BotRun strict = run_bot("--data " + empty.path().string() +
                          " --start rm_engine_test --frames 10 --strict-assets");
  EXPECT_NE(strict.exit_code, 0);
}

TEST(Bot, MalformedTouchScriptLinesAreSkipped) {
  wk::testing::TempDir dir;
  const auto script = dir.path() / "touches.jsonl";
  // The middle line breaks off inside its array, while the press at 15 and the release at 19
  // around it are whole and must still take effect. The unnamed stream closes at the end of this
  // statement, so the script is on disk before the bot starts.
  std::ofstream(script) << "{\"frame\":15,\"finger\":0,\"press\":[200,470]}\n"
                        << "{\"frame\":7,\"finger\":0,\"release\":[200,4\n"
                        << "{\"frame\":19,\"finger\":0,\"release\":[200,470]}\n";
  BotRun run = run_bot(data_args + " --frames 30 --touches " + script.string());
  EXPECT_EQ(run.exit_code, 0) << run.last_line;
  EXPECT_EQ(run.result["frames"], 30);
  const auto& sounds = run.result["sounds"];
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "snd_test_tap"), sounds.end());
}

TEST(Bot, EachRunCountsAStartAndTheChosenLanguagePicksTheFirstScreen) {
  wk::testing::TempDir storage;
  const std::string args = std::string("--data ") + WORKSHOP_DATA + " --storage " +
                           storage.path().string() + " --frames 30";
  // A device language without a pack keeps the language screen waiting for a choice (an English
  // device would choose English by itself).
  const std::string undecided = args + " --device-lang sv";
  // All four runs share one storage folder, so the counter saved by one is raised by the next: 1,
  // 2, 3, 4.
  for (int run = 1; run <= 4; ++run) {
    BotRun r = run_bot(undecided);
    ASSERT_EQ(r.exit_code, 0) << r.last_line;
    EXPECT_EQ(r.result["screen"], "rm_langSel");  // no language chosen yet
    std::ifstream in(storage.path() / "setting.json");
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(settings.is_object());
    EXPECT_EQ(settings["run"], run);
    // These keys must be in the file even though no language has been chosen yet.
    for (const char* key :
         {"rate", "music", "sound", "lang", "curr_house", "curr_stage", "intro_enable"}) {
      EXPECT_TRUE(settings.contains(key)) << key;
    }
  }
  // Opening the stream empties the file, so the count of 4 is lost and the next start counts 1
  // again. The key x shows that entries the game does not set survive its rewriting of the file.
  std::ofstream(storage.path() / "setting.json") << R"({"lang":"en","x":7})";
  BotRun english = run_bot(args);
  EXPECT_EQ(english.result["screen"], "rm_menu");
  std::ifstream in(storage.path() / "setting.json");
  nlohmann::json settings = nlohmann::json::parse(in);
  EXPECT_EQ(settings["x"], 7);
  EXPECT_EQ(settings["lang"], "en");
  EXPECT_EQ(settings["run"], 1);
}

TEST(Bot, FirstVisitToTheHallThenThroughEachDoor) {
  wk::testing::TempDir storage;
  // No intro_enable here: the first run has to write it as 0 itself, and the second run starts
  // from that.
  std::ofstream(storage.path() / "setting.json") << R"({"lang":"en"})";
  const std::string base = std::string("--data ") + WORKSHOP_DATA + " --storage " +
                           storage.path().string() + " --strict-assets";
  // --until names the screen to reach and 3000 frames is the limit, so the screen is checked as
  // well as the exit code.
  BotRun left = run_bot(base + " --autoplay menu --until rm_8_solid_0 --frames 3000");
  ASSERT_EQ(left.exit_code, 0) << left.last_line;
  EXPECT_EQ(left.result["screen"], "rm_8_solid_0");
  const auto& sounds = left.result["sounds"];
  for (const char* heard : {"en/greetings_3", "en/game_8_enter", "snd_msc_menu", "snd_curtain"}) {
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), heard), sounds.end())
        << heard << " in " << sounds;
  }
  std::ifstream in(storage.path() / "setting.json");
  EXPECT_EQ(nlohmann::json::parse(in)["intro_enable"], 0);

  // Must follow the run to the other door: it uses the same storage, where the introduction is
  // already marked as over, and so expects a different greeting.
  BotRun right = run_bot(base + " --autoplay menu:stuffed --until rm_8_stuffed_0 --frames 3000");
  ASSERT_EQ(right.exit_code, 0) << right.last_line;
  EXPECT_EQ(right.result["screen"], "rm_8_stuffed_0");
  const auto& again = right.result["sounds"];
  EXPECT_NE(std::find(again.begin(), again.end(), "en/greetings_6"), again.end()) << again;
  EXPECT_EQ(std::find(again.begin(), again.end(), "en/game_8_enter"),
            again.end());  // heard once only
}

TEST(Bot, StuffedPlanMakesAToyFromChoiceToPackaging) {
  wk::testing::TempDir storage;
  std::ofstream(storage.path() / "setting.json") << R"({"lang":"en","intro_enable":0})";
  BotRun run =
      run_bot(std::string("--data ") + WORKSHOP_DATA + " --storage " + storage.path().string() +
              " --autoplay stuffed --strict-assets --frames 20000");
  ASSERT_FALSE(run.result.is_discarded()) << run.last_line;
  EXPECT_EQ(run.exit_code, 0) << run.last_line;
  EXPECT_EQ(run.result["missing_assets"], nlohmann::json::array());
  // The plan also passes through this screen when it begins a toy, so the screen alone proves
  // little; the sounds checked below show that the steps in between took place.
  EXPECT_EQ(run.result["screen"], "rm_8_stuffed_0");  // back on the choice with the next animal
  const auto& sounds = run.result["sounds"];
  const auto heard = [&](const std::string& name) {
    return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
  };
  EXPECT_TRUE(heard("snd_fabric_choose")) << sounds;
  EXPECT_TRUE(heard("snd_wool_fill")) << sounds;
  EXPECT_TRUE(heard("snd_accessory_place")) << sounds;
  EXPECT_TRUE(heard("snd_box_place")) << sounds;
}

TEST(Bot, RejectsUnknownOptionsAndPlans) {
  EXPECT_EQ(run_bot("--no-such-option").exit_code, 2);
  EXPECT_EQ(run_bot("--frames many").exit_code, 2);
  // Everything but the plan's name is valid here, so the code 2 can be put down to the plan.
  EXPECT_EQ(run_bot(data_args + " --autoplay no_such_plan").exit_code, 2);
}

TEST(Bot, SameSeedSameRun) {
  BotRun a = run_bot(data_args + " --frames 120 --autoplay engine_test --seed 9");
  BotRun b = run_bot(data_args + " --frames 120 --autoplay engine_test --seed 9");
  // Compares the raw text, not the parsed values, so the order of keys and the way numbers are
  // written must match too.
  EXPECT_EQ(a.last_line, b.last_line);
}

}  // namespace

// A hostile device or folder puts a folder, a FIFO or a file far larger than memory where each
// private file should be: every start still reaches the hall, with a warning naming the file.
TEST(Bot, StartsWhateverStandsWhereItsPrivateFilesShouldBe) {
  namespace fs = std::filesystem;
  // Six names times three kinds makes 18 starts, each in a fresh storage folder.
  const char* files[] = {"setting.json", "metric.ini",           "upd.map",
                         "consent_info", "consent_service.json", "analytics.jsonl"};
  // Lambdas without captures convert to plain function pointers, which lets one table hold all
  // three. A FIFO is a trap of its own: an ordinary blocking open for reading waits until some
  // writer appears, so a start that did this would hang.
  const std::pair<const char*, void (*)(const fs::path&)> kinds[] = {
      {"folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
      {"fifo", [](const fs::path& at) { ::mkfifo(at.c_str(), 0644); }},
      {"huge sparse file",
       [](const fs::path& at) {
         // One real byte that looks like the start of JSON, then a length of 2^40 bytes, which is
         // 1 TiB. Where the file system supports sparse files the added part takes up almost no
         // disk. The one must be a wide integer, as shifting a 32-bit int by 40 is undefined.
         std::ofstream(at).put('{');
         fs::resize_file(at, std::uintmax_t{1} << 40);
       }},
  };
  for (const char* file : files) {
    for (const auto& [kind, plant] : kinds) {
      SCOPED_TRACE(std::string(file) + " as a " + kind);
      wk::testing::TempDir storage;
      std::ofstream(storage.path() / "setting.json") << R"({"lang":"en","intro_enable":0})";
      // Frees the name before planting. For setting.json this deletes the file just written; for
      // the other five there is nothing to remove, which is no error, and the English settings
      // stay in place.
      fs::remove(storage.path() / file);
      plant(storage.path() / file);
      const fs::path err = storage.path() / "err.txt";
      BotRun run = run_bot(std::string("--data ") + WORKSHOP_DATA + " --storage " +
                               storage.path().string() + " --frames 120",
                           err.string());
      EXPECT_EQ(run.exit_code, 0) << run.last_line;
      EXPECT_EQ(run.result["errors"], 0) << run.last_line;
      // Without its settings the game starts afresh: the device's English leads on to the hall.
      EXPECT_EQ(run.result["screen"], "rm_menu") << run.last_line;
      std::ifstream in(err);
      // The extra parentheses around the first iterator keep this from being read as a function
      // declaration.
      const std::string said((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      // Only the file's name is required in the warning, so its wording may change freely.
      EXPECT_NE(said.find(file), std::string::npos) << said;
    }
  }
}
