// Kills a writer at random moments: a child process runs `writer` (which never returns) and
// reports each write it has finished through a pipe; after a random delay it gets SIGKILL, and
// `check` sees the round number and every acknowledged value, in order.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace wk::testing {

// Passed to the writer: tells the parent that the write of `value` has returned.
class Acknowledge {
 public:
  explicit Acknowledge(int fd) : fd_(fd) {}
  void operator()(std::int64_t value) const {
    // Eight bytes go through a pipe in one piece; a full pipe only holds the writer up.
    if (::write(fd_, &value, sizeof value) != sizeof value) _exit(3);
  }

 private:
  int fd_;
};

struct KillRounds {
  int rounds = 200;
  int min_delay_us = 200;
  int max_delay_us = 3000;
  unsigned seed = 12345;
};

inline void kill_at_random_moments(
    const KillRounds& how, const std::function<void(const Acknowledge&)>& writer,
    const std::function<void(int, const std::vector<std::int64_t>&)>& check) {
  std::mt19937 rng(how.seed);
  for (int round = 0; round < how.rounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      writer(Acknowledge(fds[1]));
      _exit(2);  // writers loop until killed
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(
        std::uniform_int_distribution<int>(how.min_delay_us, how.max_delay_us)(rng)));
    std::vector<std::int64_t> acks;
    std::vector<char> pending;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the writer ended by itself";
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
      pending.insert(pending.end(), buffer, buffer + n);
    ::close(fds[0]);
    for (std::size_t at = 0; at + sizeof(std::int64_t) <= pending.size();
         at += sizeof(std::int64_t)) {
      std::int64_t v = 0;
      std::memcpy(&v, pending.data() + at, sizeof v);
      acks.push_back(v);
    }
    check(round, acks);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace wk::testing
