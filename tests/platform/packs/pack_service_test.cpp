// The desktop language-pack service: installing with progress, damaged packs, a crash in the
// middle of an install, cancelling, and codes that must never reach a path.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/file_storage.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/scripted_extensions.h"
#include "platform/packs/pack_archive.h"
#include "platform/packs/pack_extensions.h"
#include "platform/packs/sha256.h"
#include "support/log_capture.h"
#include "support/pack_source.h"
#include "support/temp_dir.h"

namespace wk {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;
using testing::TempDir;

// Checks the digest both from one call and from many small calls, since a pack file's bytes reach
// the sum in steps and the result must not depend on where the steps fall.
TEST(Sha256, MatchesTheStandardsVectors) {
  struct Case {
    std::string input;
    std::string digest;
  };
  // The lengths matter: 56 bytes leave no room in a 64-byte block for SHA-256's end mark and
  // length, so padding spills into a second block, and a million bytes run through many blocks.
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sha256().add(c.input).hex(), c.digest) << c.input.substr(0, 20);
    // Fed in uneven pieces, the sum is the same.
    Sha256 pieces;
    // 37 does not divide the 64-byte block, so pieces straddle block borders; a million bytes give
    // 27027 full pieces and a last one of a single byte. For the empty input the loop does not
    // run, which checks the sum of an object that was fed nothing.
    for (size_t at = 0; at < c.input.size(); at += 37) pieces.add(c.input.substr(at, 37));
    EXPECT_EQ(pieces.hex(), c.digest);
  }
}

// A pack source folder with one pack, and the game's private folder.
class PackService : public ::testing::Test {
 protected:
  void make_pack(const std::string& code,
                 const std::vector<std::pair<std::string, std::string>>& files) {
    testing::write_pack_source(source.path(), code, files);
  }
  // Each call builds a new service over the same two folders, so a second call within a test plays
  // a restart of the game. The argument limits how much one frame copies: a small value keeps an
  // install open across several take_messages calls, a large one lets it finish quickly.
  std::unique_ptr<PackExtensions> service(std::uint64_t bytes_per_step = 1000) {
    return std::make_unique<PackExtensions>(
        inner, device, PackExtensions::Options{source.path(), home.path(), bytes_per_step});
  }
  // Drives the install frame by frame until it reports its end.
  std::vector<AsyncMessage> run(PackExtensions& packs, int max_frames = 1000) {
    std::vector<AsyncMessage> all;
    // The frame limit turns an install that stalls into a failed check instead of a hung test.
    for (int i = 0; i < max_frames; ++i) {
      for (auto& m : packs.take_messages()) all.push_back(m);
      // Only the newest message is looked at. One without a status counts as an end too, because
      // the default "" differs from "download".
      if (!all.empty() && all.back().value("status", "") != "download") break;
    }
    return all;
  }
  fs::path installed(const std::string& code) const { return home.path() / "packs" / code; }
  // A missing file reads as an empty string, so comparing with the expected text also proves that
  // the file is there.
  std::string installed_text(const std::string& code, const std::string& file) const {
    std::ifstream in(installed(code) / file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> hidden_folders() const {
    std::vector<std::string> out;
    std::error_code ec;
    // The error code makes a packs folder that does not exist yet give an empty list instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(home.path() / "packs", ec))
      if (e.path().filename().string().front() == '.') out.push_back(e.path().filename());
    return out;
  }

  LogCapture logs;
  TempDir source;
  TempDir home;
  ScriptedExtensions inner;
  HeadlessDevice device;
  // Together the two lines are 3700 bytes, the total the progress test expects. 2500 is no
  // multiple of the step sizes 1000 and 700, so steps also end inside a file.
  const std::string line_a = std::string(2500, 'a');
  const std::string line_b = std::string(1200, 'b');
};

TEST_F(PackService, InstallsOverSeveralFramesWithProgressAndThenReportsReady) {
  make_pack("de", {{"greetings_3.ogg", line_a}, {"game_8_enter.ogg", line_b}});
  auto packs = service(1000);
  EXPECT_EQ(packs->query("pack_list", {}), nlohmann::json::array({"de"}));
  // The state and download answers are JSON text inside a JSON string, so they are compared as
  // exact text, unlike pack_list, which answers with a real array.
  EXPECT_EQ(packs->query("pack_state", {{"lang", "de"}}), R"({"r":"not_ready"})");
  EXPECT_EQ(packs->query("pack_download", {{"lang", "de"}}), R"({"r":"start"})");
  // A second request during an install is turned away and must not disturb the first, whose
  // messages are checked next.
  EXPECT_EQ(packs->query("pack_download", {{"lang", "de"}}), R"({"r":"busy"})");

  const auto messages = run(*packs);
  ASSERT_GE(messages.size(), 4u);
  double last = 0;
  // The last message is left out because it reports the end. Starting from 0, each progress
  // message must show more bytes than the one before, so an idle frame may not send a repeat.
  for (size_t i = 0; i + 1 < messages.size(); ++i) {
    EXPECT_EQ(messages[i]["id"], "remote_assets");
    EXPECT_EQ(messages[i]["status"], "download");
    EXPECT_EQ(messages[i]["total_size"], 3700);
    EXPECT_GT(messages[i]["downloaded_size"].get<double>(), last);
    last = messages[i]["downloaded_size"].get<double>();
  }
  EXPECT_EQ(last, 3700);
  EXPECT_EQ(messages.back()["status"], "complete");
  EXPECT_EQ(packs->query("pack_state", {{"lang", "de"}}), R"({"r":"ready"})");
  EXPECT_EQ(installed_text("de", "greetings_3.ogg"), line_a);
  EXPECT_TRUE(hidden_folders().empty());

  // The game's voice lookup finds the installed lines as data of the language's folder.
  FileStorage storage(source.path() / "data", home.path());
  // The file lies in packs/de below the private folder, yet it is asked for as de/...; the
  // source's data folder is never filled here, so only the installed pack can supply it.
  EXPECT_TRUE(storage.data_exists("de/game_8_enter.ogg"));
  EXPECT_EQ(storage.read_data("de/game_8_enter.ogg")->size(), line_b.size());
  // The packs folder itself is no part of a data name.
  EXPECT_FALSE(storage.data_exists("packs/de/game_8_enter.ogg"));
}

TEST_F(PackService, ADamagedFileFailsTheInstallAndKeepsThePreviousPack) {
  make_pack("de", {{"greetings_3.ogg", line_a}});
  auto packs = service(100000);
  packs->query("pack_download", {{"lang", "de"}});
  ASSERT_EQ(run(*packs).back()["status"], "complete");

  // A newer pack whose archive has one byte changed in its second file.
  make_pack("de", {{"greetings_3.ogg", std::string(2500, 'c')}, {"game_8_enter.ogg", line_b}});
  {
    // Opening with in and out together edits the archive in place; out alone would empty it. The
    // block closes the stream, so the byte is on disk before the service reads it.
    std::fstream tar(source.path() / "de.tar", std::ios::in | std::ios::out | std::ios::binary);
    // In tar's 512-byte blocks the first file takes one header and five data blocks (2500 rounded
    // up to 2560), and the second header ends at 3584, which is 512 * 7. The write lands at 4196,
    // 612 bytes into the second file's 1200.
    tar.seekp(512 * 7 + 512 + 100);  // inside the second file's bytes
    tar.put('X');
  }
  EXPECT_EQ(packs->query("pack_download", {{"lang", "de"}}), R"({"r":"start"})");
  const auto messages = run(*packs);
  EXPECT_EQ(messages.back()["status"], "error");
  EXPECT_EQ(messages.back()["lang"], "de");
  EXPECT_EQ(logs.count(LogLevel::warning, "does not match its sum"), 1u);
  EXPECT_EQ(packs->query("pack_state", {{"lang", "de"}}), R"({"r":"ready"})");
  // The new first file was intact, but its 'c' bytes must not show up: a pack is replaced as a
  // whole or not at all.
  EXPECT_EQ(installed_text("de", "greetings_3.ogg"), line_a);
  EXPECT_FALSE(fs::exists(installed("de") / "game_8_enter.ogg"));
  EXPECT_TRUE(hidden_folders().empty());
}

TEST_F(PackService, AnInstallKilledMidCopyLeavesNoHalfPackOnTheNextStart) {
  make_pack("fr", {{"greetings_3.ogg", line_a}, {"game_8_enter.ogg", line_b}});
  // A real process is needed because SIGKILL runs no destructors: the service cannot tidy its
  // staging, and the child's copies of the TempDir objects cannot delete folders the parent still
  // uses.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto packs = service(700);
    packs->query("pack_download", {{"lang", "fr"}});
    packs->take_messages();
    packs->take_messages();  // part of the first file is on disk now
    kill(getpid(), SIGKILL);
    // Reached only if the kill fails; it keeps the child from running on into the parent's half of
    // the test.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Makes sure the child died from the signal, not from an earlier failure that would leave the
  // folder in another state.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_EQ(hidden_folders().size(), 1u);  // the crash left its staging behind

  auto packs = service();
  // Building the service is enough to clear the leftovers; no query has been made yet.
  EXPECT_TRUE(hidden_folders().empty());
  EXPECT_FALSE(fs::exists(installed("fr")));
  EXPECT_EQ(packs->query("pack_state", {{"lang", "fr"}}), R"({"r":"not_ready"})");
}

TEST_F(PackService, CancelAndLostConnectionLeaveNothingInstalled) {
  make_pack("it", {{"greetings_3.ogg", line_a}});
  auto packs = service(500);
  packs->query("pack_download", {{"lang", "it"}});
  packs->take_messages();
  packs->request("pack_cancel", {});
  EXPECT_FALSE(packs->installing());
  // A cancelled install ends silently, with no "error" message for the game to handle.
  EXPECT_TRUE(packs->take_messages().empty());
  EXPECT_TRUE(hidden_folders().empty());

  packs->query("pack_download", {{"lang", "it"}});
  packs->take_messages();
  // The service sees this change in mid-install, so the connection is checked while copying and
  // not just at the start; with the network still off, the next download is refused outright.
  device.network = false;
  EXPECT_EQ(run(*packs).back()["status"], "error");
  EXPECT_EQ(packs->query("pack_download", {{"lang", "it"}}), R"({"r":"no_connection"})");
  EXPECT_FALSE(fs::exists(installed("it")));
  EXPECT_TRUE(hidden_folders().empty());
}

TEST_F(PackService, CodesThatAreNotTwoLettersNeverReachAPath) {
  make_pack("de", {{"greetings_3.ogg", line_a}});
  // A source pack with a five-letter code, complete with manifest and archive, which pack_list
  // must leave out below.
  std::ofstream(source.path() / "games.manifest.json") << "{}";
  std::ofstream(source.path() / "games.tar") << "";
  auto packs = service();
  // "D\xc3\xa9" looks like two letters but is three bytes in UTF-8, "d1" has the right length but
  // holds a digit, and "de/" is a good code with a separator added.
  for (const char* bad : {"../x", "..", "d", "de/", "", "d1", "D\xc3\xa9", "../../etc"}) {
    const size_t warned = logs.count(LogLevel::warning);
    EXPECT_EQ(packs->query("pack_download", {{"lang", bad}}), R"({"r":"bad_code"})") << bad;
    EXPECT_EQ(packs->query("pack_state", {{"lang", bad}}), R"({"r":"not_ready"})") << bad;
    // One warning for each of the two queries, so neither refusal is silent.
    EXPECT_EQ(logs.count(LogLevel::warning), warned + 2) << bad;
  }
  EXPECT_EQ(packs->query("pack_download", {{"lang", 7}}), R"({"r":"bad_code"})");
  EXPECT_EQ(packs->query("pack_list", {}), nlohmann::json::array({"de"}));
  EXPECT_FALSE(packs->installing());
  // This is where "../x" would end up if it were joined to the packs folder.
  EXPECT_FALSE(fs::exists(home.path() / "x"));
}

TEST_F(PackService, AManifestWithAnUnsafeFileNameIsRefused) {
  std::ofstream(source.path() / "de.manifest.json") << nlohmann::json{
      {"pack", "de"},
      {"files",
       {{{"name", "../../escape.ogg"},
         {"size", 1},
         {"sha256", std::string(64, '0')}}}}}.dump();
  // Two zero blocks are tar's end mark, so this is a readable archive with no entries.
  std::ofstream(source.path() / "de.tar") << std::string(1024, '\0');
  auto packs = service();
  EXPECT_EQ(packs->query("pack_download", {{"lang", "de"}}), R"({"r":"unknown_pack"})");
  // Two steps up from packs/de is the private folder itself, so that is where the name would have
  // put the file.
  EXPECT_FALSE(fs::exists(home.path() / "escape.ogg"));
}

// A hostile pack folder or device puts a folder, a FIFO or a huge sparse file where a manifest or
// an archive should be: the service answers at once, says why in one warning and installs nothing.
TEST_F(PackService, WhatIsNotASmallRegularFileInAPacksPlaceIsRefusedAtOnce) {
  // Opening a FIFO to read waits for a writer, so a service that opened it before checking its
  // type would hang here. The sparse file claims 1 TiB (2 to the power 40) but takes almost no
  // disk, and it begins like JSON.
  const std::pair<const char*, void (*)(const fs::path&)> kinds[] = {
      {"folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
      {"fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
      {"huge sparse file",
       [](const fs::path& at) {
         std::ofstream(at).put('{');
         fs::resize_file(at, std::uintmax_t{1} << 40);
       }},
  };
  struct Place {
    const char* file;
    const char* answer;
    const char* warning;
  };
  // The answer depends on the place: a bad manifest makes the pack unknown, while a bad archive
  // behind a good manifest makes it damaged.
  const Place places[] = {
      {"de.manifest.json", R"({"r":"unknown_pack"})", "cannot be installed"},
      {"de.tar", R"({"r":"damaged_pack"})", "archive of 'de' is unusable"},
  };
  for (const Place& place : places) {
    for (const auto& [kind, plant] : kinds) {
      SCOPED_TRACE(std::string(place.file) + " as a " + kind);
      make_pack("de", {{"greetings_3.ogg", line_a}});
      // The healthy file has to go first, or the folder and the FIFO could not take its name.
      fs::remove_all(source.path() / place.file);
      plant(source.path() / place.file);
      // Clearing the log each round lets the count below stand for this one combination.
      logs.lines.clear();
      auto packs = service();
      EXPECT_EQ(packs->query("pack_download", {{"lang", "de"}}), place.answer);
      EXPECT_FALSE(packs->installing());
      EXPECT_EQ(logs.count(LogLevel::warning, place.warning), 1u);
      EXPECT_FALSE(fs::exists(installed("de")));
      // Frees the name so that the next make_pack can write a regular file there.
      fs::remove_all(source.path() / place.file);
    }
  }
  // The installed pack's own manifest: the pack is not ready, and the game offers to fetch it.
  make_pack("de", {{"greetings_3.ogg", line_a}});
  {
    auto packs = service();
    ASSERT_EQ(packs->query("pack_download", {{"lang", "de"}}), R"({"r":"start"})");
    run(*packs);
    ASSERT_EQ(packs->query("pack_state", {{"lang", "de"}}), R"({"r":"ready"})");
  }
  for (const auto& [kind, plant] : kinds) {
    SCOPED_TRACE(std::string(".pack.json as a ") + kind);
    fs::remove_all(installed("de") / ".pack.json");
    plant(installed("de") / ".pack.json");
    // A fresh service has to judge the pack from what is on disk, not from what an earlier one
    // remembered.
    EXPECT_EQ(service()->query("pack_state", {{"lang", "de"}}), R"({"r":"not_ready"})");
  }
}

// A link planted at the private folder's packs: nothing is written into, or removed from, the
// folder it points to (not even a "de" folder with a person's file in it, nor a dot-folder the
// start-up clearing would take for an interrupted install); the packs get a folder of their own.
TEST_F(PackService, ALinkAtThePacksFolderIsNeverWrittenThrough) {
  TempDir outside;
  fs::create_directories(outside.path() / "de");
  // Named like a staging folder, so the clearing at start-up would remove it if it followed the
  // link.
  fs::create_directories(outside.path() / ".incoming-de");
  std::ofstream(outside.path() / "de" / "mine.txt") << "a person's file";
  fs::create_symlink(outside.path(), home.path() / "packs");
  make_pack("de", {{"greetings_3.ogg", line_a}, {"game_8_enter.ogg", line_b}});
  logs.lines.clear();
  auto packs = service();
  ASSERT_EQ(packs->query("pack_download", {{"lang", "de"}}), R"({"r":"start"})");
  EXPECT_EQ(run(*packs).back()["status"], "complete");
  EXPECT_FALSE(fs::is_symlink(home.path() / "packs"));
  EXPECT_EQ(installed_text("de", "greetings_3.ogg"), line_a);
  // One warning covers both start-up and install, as the link is gone once a real folder has taken
  // its place.
  EXPECT_EQ(logs.count(LogLevel::warning, "is a link"), 1u);
  EXPECT_TRUE(fs::exists(outside.path() / ".incoming-de"));
  std::ifstream mine(outside.path() / "de" / "mine.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(mine), {}), "a person's file");
  // Only mine.txt may be in there; an installed line or manifest would raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(outside.path() / "de"), fs::directory_iterator()),
            1);
}

// An archive that is a folder or a FIFO: the pack is not offered, and that is said once.
TEST_F(PackService, AnArchiveThatIsNotAFileIsToldOnce) {
  make_pack("de", {{"greetings_3.ogg", line_a}});
  fs::remove(source.path() / "de.tar");
  fs::create_directories(source.path() / "de.tar");
  logs.lines.clear();
  auto packs = service();
  // The list is asked for repeatedly from one service, so a warning on each call would show up as
  // three.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(packs->query("pack_list", {}), nlohmann::json::array());
  EXPECT_EQ(logs.count(LogLevel::warning, "is not a regular file"), 1u);
}

TEST_F(PackService, OtherMethodsGoToTheServicesBehind) {
  inner.on_query("consent_state", [](const nlohmann::json&) { return nlohmann::json("asked"); });
  auto packs = service();
  packs->request("analytics_event", {{"name", "new_session"}});
  EXPECT_EQ(packs->query("consent_state", {}), "asked");
  // Messages from the services behind must come through take_messages even when no install is
  // running.
  inner.push_message({{"id", "assets_copy"}});
  const auto messages = packs->take_messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["id"], "assets_copy");
  // The scripted services record queries as well as requests, in order of arrival: the event
  // first, then the consent_state query.
  ASSERT_EQ(inner.requests().size(), 2u);
  EXPECT_EQ(inner.requests()[0].method, "analytics_event");
}

}  // namespace
}  // namespace wk
