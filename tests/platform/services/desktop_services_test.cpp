// The desktop's consent, analytics and store services: what they answer, what they keep in
// private storage, and an analytics log that always reads line by line.
#include <gtest/gtest.h>
#include <algorithm>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/developer_notes.h"
#include "platform/file_storage.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/scripted_extensions.h"
#include "platform/services/desktop_services.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace wk {
namespace {

class Services : public ::testing::Test {
 protected:
  DesktopServices make(bool ask = false, bool update = false) {
    return DesktopServices(inner, storage, device, {dir.path() / "private", ask, update});
  }
  std::vector<nlohmann::json> log_lines() {
    std::ifstream in(dir.path() / "private" / "analytics.jsonl");
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  testing::TempDir dir;
  FileStorage storage{dir.path() / "data", dir.path() / "private"};
  HeadlessDevice device;
  ScriptedExtensions inner;
};

TEST_F(Services, EventsAreAppendedAsJsonLinesAndACutLineIsRemovedAtTheNextStart) {
  {
    DesktopServices s = make();
    s.request("analytics_event", {{"name", "session"}});
    s.request("analytics_event", {{"name", "ads_counter"}, {"params", R"({"a \"q\" \\":"b"})"}});
  }
  // A run killed in the middle of a line.
  std::ofstream(dir.path() / "private" / "analytics.jsonl", std::ios::app) << R"({"event":"fun)";
  DesktopServices s = make();
  s.request("analytics_event", {{"name", "funnel"}, {"params", R"({"rm_menu_doors":"x"})"}});
  const auto lines = log_lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (nlohmann::json{{"event", "session"}}));
  EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"a \"q\" \\", "b"}}));
  EXPECT_EQ(lines[2]["event"], "funnel");
  EXPECT_TRUE(inner.requests().empty());  // nothing of these reaches the services behind
}

TEST_F(Services, ConsentAsksWhenToldAndKeepsOnlyWhetherAnAdultConfirmed) {
  {
    DesktopServices quiet = make();
    const auto first = quiet.take_messages();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["action"], "consent_get");
    EXPECT_EQ(first[0]["type"], "cmp");
    EXPECT_TRUE(quiet.take_messages().empty());
  }
  DesktopServices s = make(/*ask=*/true);
  const auto messages = s.take_messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1]["action"], "age_gate");
  EXPECT_EQ(s.query("consent_state", {}), (nlohmann::json{{"state", "unknown"}}));
  s.request("consent_set_age", {{"age", 37}});
  EXPECT_EQ(s.query("consent_state", {}), (nlohmann::json{{"state", "adult"}}));
  s.request("consent_set_age", {{"age", "ten"}});  // ignored
  s.request("consent_set_age", {{"age", 9}});
  EXPECT_EQ(make().consent_state(), "child");  // kept across runs
  EXPECT_EQ(storage.read_text("consent_service.json")->find("9"), std::string::npos);
}

TEST_F(Services, TheStoreAnswersAsOneWithOrWithoutAnUpdate) {
  for (const bool update : {false, true}) {
    DesktopServices s = make(false, update);
    s.take_messages();
    s.request("update_show", {{"mode", 0}});
    s.request("rate_request", nlohmann::json::object());
    const auto messages = s.take_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (nlohmann::json{{"id", "Update"},
                                           {"event", update ? "Flexible_close" : "Last_ver"}}));
    EXPECT_EQ(s.rating_requests(), 1);
    // The desktop's stand-in for the store's rating request is a developer's note.
    const auto rated =
        std::count(device.toasts.begin(), device.toasts.end(),
                   std::string("store: rating request (the desktop has no store to rate in)"));
    EXPECT_EQ(rated, k_developer_toasts ? 1 : 0);
    device.toasts.clear();
  }
  DesktopServices s = make();
  s.request("pack_cancel", {});
  ASSERT_EQ(inner.requests().size(), 1u);  // everything else is passed on
}

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(Services, TheLogIsNeverWrittenThroughALinkOrIntoAFifo) {
  namespace fs = std::filesystem;
  const fs::path home = dir.path() / "private";
  const fs::path log_file = home / "analytics.jsonl";
  testing::TempDir outside;
  const fs::path victim = outside.path() / "victim.txt";
  ASSERT_TRUE(write_file_atomically(victim, "line one\npart of line two"));
  fs::create_symlink(victim, log_file);
  {
    testing::LogCapture logs;
    DesktopServices s = make();
    s.request("analytics_event", {{"name", "session"}});
    EXPECT_EQ(logs.count(LogLevel::warning, "link"), 1u);
  }
  EXPECT_EQ(read_file(victim), "line one\npart of line two");  // neither cut nor appended to
  EXPECT_FALSE(fs::is_symlink(log_file));
  EXPECT_EQ(log_lines().size(), 1u);

  fs::remove(log_file);
  ASSERT_EQ(::mkfifo(log_file.c_str(), 0600), 0);
  testing::LogCapture logs;
  DesktopServices s = make();  // neither the repair nor the append waits for a reader
  s.request("analytics_event", {{"name", "session"}});
  EXPECT_GE(logs.count(LogLevel::warning, "not a regular file"), 1u);
}

TEST_F(Services, ADamagedLogKeepsItsWholeLinesHoweverLongTheCutOneIs) {
  namespace fs = std::filesystem;
  const fs::path log_file = dir.path() / "private" / "analytics.jsonl";
  const fs::path older = dir.path() / "private" / "analytics.jsonl.1";
  auto two_lines = [&] {
    DesktopServices s = make();
    s.request("analytics_event", {{"name", "session"}});
    s.request("analytics_event", {{"name", "funnel"}});
  };
  two_lines();
  const std::string whole = read_file(log_file);
  // A cut line shorter than any limit goes; the lines before it stay in place.
  std::ofstream(log_file, std::ios::app) << std::string(300 * 1024, 'x');
  {
    testing::LogCapture logs;
    DesktopServices s = make();
    EXPECT_EQ(read_file(log_file), whole);
    EXPECT_EQ(logs.count(LogLevel::warning, "cut short"), 1u);
  }
  // Twenty megabytes of a cut line, or a sparse terabyte: read back through (the holes of a sparse
  // file are never read), the cut line goes and the whole lines before it stay in place.
  for (const std::uintmax_t garbage : {std::uintmax_t{20} << 20, std::uintmax_t{1} << 40}) {
    SCOPED_TRACE(garbage);
    if (garbage < (std::uintmax_t{1} << 30)) {
      std::ofstream(log_file, std::ios::app) << std::string(garbage, 'x');
    } else {
      fs::resize_file(log_file, whole.size() + garbage);
    }
    testing::LogCapture logs;
    DesktopServices s = make();
    EXPECT_EQ(read_file(log_file), whole);
    EXPECT_FALSE(fs::exists(older));
    EXPECT_EQ(logs.count(LogLevel::warning, "cut short"), 1u);
  }
  // A cut tail longer than is read at start (here for a log of 2000 bytes at most) is nothing
  // the game wrote: it is dropped, never kept beyond the log's bound, and a new log begins.
  std::ofstream(log_file, std::ios::app) << std::string(2000 * k_log_repair_read_logs + 1, 'x');
  testing::LogCapture logs;
  DesktopServices s(inner, storage, device, {dir.path() / "private", false, false, 2000});
  EXPECT_EQ(fs::file_size(log_file), 0u);
  EXPECT_FALSE(fs::exists(older));
  EXPECT_EQ(logs.count(LogLevel::warning, "without a line break"), 1u);
  s.request("analytics_event", {{"name", "session"}});
  EXPECT_EQ(log_lines().size(), 1u);
}

TEST_F(Services, AFullLogBecomesTheOlderOneAndNoEventIsLost) {
  namespace fs = std::filesystem;
  const fs::path home = dir.path() / "private";
  DesktopServices s(inner, storage, device, {home, false, false, 2000});
  constexpr int k_events = 200;
  for (int i = 0; i < k_events; ++i)
    s.request("analytics_event", {{"name", "tick"}, {"params", nlohmann::json{{"i", i}}.dump()}});
  EXPECT_LE(fs::file_size(home / "analytics.jsonl"), 2000u);
  EXPECT_LE(fs::file_size(home / "analytics.jsonl.1"), 2000u);
  // The two files hold the latest events, oldest first, each once, with none missing between.
  std::vector<int> seen;
  for (const char* name : {"analytics.jsonl.1", "analytics.jsonl"}) {
    std::istringstream in(read_file(home / name));
    for (std::string line; std::getline(in, line);)
      seen.push_back(nlohmann::json::parse(line)["params"]["i"].get<int>());
  }
  ASSERT_GT(seen.size(), 40u);
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], k_events - seen.size() + i);
}

}  // namespace
}  // namespace wk

namespace wk {
namespace {

namespace fs = std::filesystem;

// Whatever stands at the log's names, each cause is told once and the log keeps its bound: a FIFO
// where the log belongs, a folder where the older log belongs, a log of junk lines far past the
// limit (only its last lines, at most the limit, are kept as the older log).
TEST_F(Services, WhateverStandsAtTheLogsNamesEachCauseIsToldOnceAndTheBoundHolds) {
  const fs::path home = dir.path() / "private";
  const fs::path log_file = home / "analytics.jsonl";
  const fs::path older = home / "analytics.jsonl.1";
  constexpr std::uint64_t limit = 2000;
  auto services = [&] {
    return DesktopServices(inner, storage, device, {home, false, false, limit});
  };
  auto events = [&](DesktopServices& s, int n) {
    for (int i = 0; i < n; ++i) s.request("analytics_event", {{"name", "session"}});
  };
  {
    ASSERT_EQ(::mkfifo(log_file.c_str(), 0600), 0);
    testing::LogCapture logs;
    DesktopServices s = services();
    events(s, 200);
    EXPECT_EQ(logs.count(LogLevel::warning, "not a regular file"), 1u);
    fs::remove(log_file);
  }
  {
    fs::create_directories(older / "inside");
    testing::LogCapture logs;
    DesktopServices s = services();
    events(s, 1000);
    EXPECT_LE(fs::file_size(log_file), limit);
    EXPECT_GE(log_lines().size(), 50u);
    EXPECT_EQ(logs.count(LogLevel::warning, "moved aside"), 1u);
    fs::remove_all(older);
    fs::remove(log_file);
  }
  {
    std::ofstream junk(log_file, std::ios::binary);
    for (int i = 0; i < 5000; ++i) junk << "{\"junk\":" << i << "}\n";
    junk.close();
    testing::LogCapture logs;
    DesktopServices s = services();
    EXPECT_LE(fs::file_size(older), limit);
    EXPECT_GT(fs::file_size(older), limit / 2);
    std::ifstream kept(older);
    std::string first, last;
    std::getline(kept, first);
    for (std::string line; std::getline(kept, line);) last = line;
    EXPECT_TRUE(nlohmann::json::parse(first, nullptr, false).is_object()) << first;
    EXPECT_EQ(last, "{\"junk\":4999}");
    EXPECT_EQ(fs::file_size(log_file), 0u);
    events(s, 1);
    EXPECT_EQ(log_lines().size(), 1u);
  }
}

}  // namespace
}  // namespace wk
