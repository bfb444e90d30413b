// The analytics log under SIGKILL: whenever the game dies mid-append, the next start leaves a log
// whose every line parses and that holds every event whose append had returned.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "crash/kill_rounds.h"
#include "platform/file_storage.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/scripted_extensions.h"
#include "platform/services/desktop_services.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace wk {
namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A round writes at most this many events, then waits to be killed: however late the kill
// comes on a loaded machine, a round crosses the log's size limit at most once, so every event
// it wrote is in the log or in the one older log the rotation keeps.
constexpr std::int64_t k_events_per_round = 500;

TEST(AnalyticsKill, EveryLineParsesAndEveryAcknowledgedEventIsKept) {
  testing::LogCapture logs;
  testing::TempDir dir;
  const fs::path home = dir.path() / "private";
  const fs::path log_file = home / std::string(analytics_log_file);
  fs::path older_file = log_file;
  older_file += std::string(analytics_older_suffix);
  std::int64_t next = 0;  // the number the next child starts counting from
  std::size_t kept = 0;   // lines in the log after the last start

  testing::kill_at_random_moments(
      {.rounds = 200, .min_delay_us = 100, .max_delay_us = 2500, .seed = 2024},
      [&](const testing::Acknowledge& ack) {
        ScriptedExtensions inner;
        FileStorage storage(dir.path() / "data", home);
        HeadlessDevice device;
        DesktopServices services(inner, storage, device, {home});
        for (std::int64_t i = next; i < next + k_events_per_round; ++i) {
          // Lines of changing length, some long enough to need more than one write.
          const std::string pad(static_cast<std::size_t>((i * 7919) % 1500), 'p');
          const nlohmann::json params{{"i", i}, {"pad", pad}};
          services.request("analytics_event", {{"name", "tick"}, {"params", params.dump()}});
          ack(i);
        }
        for (;;) ::pause();
      },
      [&](int round, const std::vector<std::int64_t>& acks) {
        // A kill rarely lands inside one write() call; every fourth round leaves a line cut
        // short by hand, as a kill in the middle of a long line would.
        if (round % 4 == 0) std::ofstream(log_file, std::ios::app) << R"({"event":"tick","par)";
        const std::string before = read_all(log_file);

        // The next start: what a kill cut short is gone, everything else is whole.
        ScriptedExtensions inner;
        FileStorage storage(dir.path() / "data", home);
        HeadlessDevice device;
        DesktopServices services(inner, storage, device, {home});
        const std::string after = read_all(log_file);
        ASSERT_TRUE(after.empty() || after.back() == '\n') << "round " << round;
        ASSERT_EQ(after, before.substr(0, after.size())) << "round " << round;

        // The older log holds what a rotation in this round moved aside: its lines count too.
        std::set<std::int64_t> logged;
        std::size_t lines = 0;
        for (const std::string& text : {read_all(older_file), after}) {
          std::istringstream in(text);
          for (std::string line; std::getline(in, line); ++lines) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            ASSERT_TRUE(j.is_object() && j["event"] == "tick" &&
                        j["params"]["i"].is_number_integer())
                << "round " << round << ", line " << lines << ": " << line.substr(0, 80);
            logged.insert(j["params"]["i"].get<std::int64_t>());
          }
        }
        ASSERT_GE(lines, kept) << "round " << round << ": lines of earlier runs were lost";
        for (std::int64_t i : acks)
          ASSERT_TRUE(logged.count(i))
              << "round " << round << ": acknowledged event " << i << " lost";
        kept = lines;
        next = logged.empty() ? next : *logged.rbegin() + 1;
        // Keep the log small, so that every round reads it quickly, and start each round with
        // no older log, so that the one a rotation makes holds only this round's lines.
        if (lines > 300 || fs::exists(older_file)) {
          fs::remove(log_file);
          fs::remove(older_file);
          kept = 0;
        }
      });
}

}  // namespace
}  // namespace wk
