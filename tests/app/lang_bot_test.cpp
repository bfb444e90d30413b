// The bot on a fresh device in German: the pack installs by itself from the pack folder beside
// the data, and the menu greets in German; offline, the start dialog offers German instead.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/frame/voice_lines_table.h"
#include "platform/packs/pack_archive.h"
#include "platform/packs/sha256.h"
#include "support/temp_dir.h"

namespace {

// The first two tests run the bot as a device set to German, once with packs within reach and once
// offline, and judge it by its log as well as its closing JSON. run_bot gathers both into a
// BotLog, and count tells how often a message occurs in the log. The last test starts no bot: it
// reads the pack files themselves and checks each manifest against its archive and the game's
// table of voice lines.
struct BotLog {
  std::string log;  // everything the bot wrote
  nlohmann::json result;
};

// Standard error is merged into the pipe and --quiet is left out, because the tests look for log
// messages.
BotLog run_bot(const std::string& args) {
  const std::string command =
      std::string(WORKSHOP_BOT) + " --data " + WORKSHOP_DATA + " " + args + " 2>&1";
  BotLog run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  std::string last;
  while (fgets(buffer.data(), buffer.size(), pipe)) {
    run.log += buffer.data();
    // Log lines and JSON share one stream, so the result is recognised by its opening brace, and
    // the latest such line wins. With none, the parse below gives a discarded value.
    if (buffer[0] == '{') last = buffer.data();
  }
  pclose(pipe);
  run.result = nlohmann::json::parse(last, nullptr, false);
  return run;
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // Moves on by one character, so overlapping matches count too: "aa" occurs twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(LanguageBot, AGermanDeviceFetchesItsPackAndIsGreetedInGerman) {
  wk::testing::TempDir storage;
  BotLog run = run_bot("--storage " + storage.path().string() + " --device-lang de --frames 400");
  ASSERT_FALSE(run.result.is_discarded()) << run.log;
  EXPECT_GE(count(run.log, "language: pack 'de'"), 2u) << run.log;  // progress, frame by frame
  EXPECT_EQ(run.result["screen"], "rm_menu");
  EXPECT_EQ(run.result["errors"], 0);
  bool german = false;
  // A single sound whose name begins with de/ is enough; rfind from position 0 matches at the very
  // start or not at all.
  for (const auto& s : run.result["sounds"])
    if (s.get<std::string>().rfind("de/", 0) == 0) german = true;
  EXPECT_TRUE(german) << run.result["sounds"];
  std::ifstream in(storage.path() / "setting.json");
  const auto settings = nlohmann::json::parse(in, nullptr, false);
  EXPECT_EQ(settings.value("lang", ""), "de");

  // The next start finds the pack ready and goes straight to the menu.
  BotLog again = run_bot("--storage " + storage.path().string() + " --device-lang de --frames 60");
  EXPECT_EQ(again.result["screen"], "rm_menu");
  // Relies on the storage folder the first run filled; with a new one the pack would have to be
  // installed again.
  EXPECT_EQ(count(again.log, "packs: installing"), 0u);
}

TEST(LanguageBot, OfflineTheStartDialogOffersGerman) {
  BotLog run = run_bot("--device-lang de --offline --frames 120");
  ASSERT_FALSE(run.result.is_discarded()) << run.log;
  EXPECT_EQ(run.result["screen"], "rm_langSel");
  // Exactly once in 120 frames: an offer repeated frame by frame would fail here.
  EXPECT_EQ(count(run.log, "offering 'de' through the start dialog"), 1u) << run.log;
  EXPECT_EQ(count(run.log, "packs: installing"), 0u);
}

TEST(LanguagePacks, EveryLanguageButEnglishHasAWholePackBesideTheData) {
  const std::filesystem::path packs =
      (std::filesystem::path(WORKSHOP_DATA) / ".." / "packs").lexically_normal();
  const char* codes[] = {"ru", "ar", "de", "es", "fa", "fr", "he", "hi", "id", "it",
                         "ja", "ko", "pl", "pt", "ro", "th", "tr", "uk", "vi", "zh"};
  for (const char* code : codes) {
    std::ifstream in(packs / (std::string(code) + ".manifest.json"));
    std::string error;
    const auto manifest = wk::manifest_from_json(nlohmann::json::parse(in, nullptr, false), error);
    ASSERT_TRUE(manifest) << code << ": " << error;
    // Guards the loop below, which uses one index for both the manifest and the voice line table.
    ASSERT_EQ(manifest->files.size(), wk::game::voice_lines.size()) << code;
    const auto archive = packs / (std::string(code) + ".tar");
    const auto entries = wk::read_tar_index(archive, error);
    ASSERT_TRUE(entries) << code << ": " << error;
    std::ifstream bytes(archive, std::ios::binary);
    for (size_t i = 0; i < manifest->files.size(); ++i) {
      // Position matters as well as name: entry i must be the same line in the table, the manifest
      // and the archive, so reordering the table alone breaks every pack.
      EXPECT_EQ(manifest->files[i].name, std::string(wk::game::voice_lines[i].name) + ".ogg");
      ASSERT_EQ((*entries)[i].name, manifest->files[i].name);
      std::vector<std::uint8_t> data((*entries)[i].size);
      // The index gives where each file's bytes begin in the archive and how many there are, so
      // they are read in place without unpacking.
      bytes.seekg(static_cast<std::streamoff>((*entries)[i].offset));
      bytes.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
      // Hashing the archived bytes catches a pack whose names all agree but whose sound data
      // differs from its manifest.
      EXPECT_EQ(wk::sha256_hex(data), manifest->files[i].sha256) << code << " " << i;
    }
  }
}

}  // namespace
