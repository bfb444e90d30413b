// Counter files under SIGKILL: the counters in "metric.ini" are read, raised and written back
// as the game does every ten seconds; a kill at any moment leaves a file that reads and holds
// either the last acknowledged value or the one being written.
#include <gtest/gtest.h>

#include <string>

#include "crash/kill_rounds.h"
#include "platform/file_storage.h"
#include "platform/ini.h"
#include "support/temp_dir.h"

namespace wk {
namespace {

TEST(CounterIniKill, TheFileHoldsTheOldOrTheNewValueOfEveryCounter) {
  testing::TempDir dir;
  FileStorage storage(dir.path() / "data", dir.path() / "private");
  long long before = 0;

  testing::kill_at_random_moments(
      {.rounds = 200, .min_delay_us = 200, .max_delay_us = 6000, .seed = 77},
      [&](const testing::Acknowledge& ack) {
        FileStorage mine(dir.path() / "data", dir.path() / "private");
        IniFile metric = IniFile::load(mine, "metric.ini");
        for (long long v = metric.get_int("new_mnt", "lifetime_10sec", 0) + 1;; ++v) {
          metric.set_int("new_mnt", "lifetime_10sec", v);
          // A second section that grows with the counter: a mix of two writes would show.
          metric.set_int("discovered", "rm_" + std::to_string(v % 64), v);
          metric.set("padding", "text", std::string(static_cast<std::size_t>(v % 3000), 'x'));
          if (!metric.save(mine, "metric.ini")) _exit(4);
          ack(v);
        }
      },
      [&](int round, const std::vector<std::int64_t>& acks) {
        const long long last = acks.empty() ? before : acks.back();
        const bool exists = storage.exists("metric.ini");
        const IniFile metric = IniFile::load(storage, "metric.ini");
        const long long now = exists ? metric.get_int("new_mnt", "lifetime_10sec", -1) : 0;
        ASSERT_TRUE(now == last || now == last + 1)
            << "round " << round << ": holds " << now << ", last acknowledged " << last;
        if (now > 0) {
          EXPECT_EQ(metric.get_int("discovered", "rm_" + std::to_string(now % 64), -1), now)
              << "round " << round;
          EXPECT_EQ(metric.get("padding", "text"),
                    std::string(static_cast<std::size_t>(now % 3000), 'x'))
              << "round " << round;
        }
        before = now;
      });
}

}  // namespace
}  // namespace wk
