/*
 * Counts each line by level, then passes those at or above the threshold to the sink, or to stderr
 * while no sink is set. All functions share one state: the counters and the threshold are atomic
 * and read without a lock, while the mutex guards the sink.
 */
#include "platform/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace wk {

namespace {
struct LogState {
  std::mutex mutex;
  LogSink sink;
  std::array<std::atomic<std::uint64_t>, 4> counts{};
  std::atomic<int> threshold{static_cast<int>(LogLevel::info)};
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

const char* to_string(LogLevel level) {
  switch (level) {
    case LogLevel::debug:
      return "debug";
    case LogLevel::info:
      return "info";
    case LogLevel::warning:
      return "warning";
    case LogLevel::error:
      return "error";
  }
  return "?";
}

void log_line(LogLevel level, std::string_view message) {
  LogState& s = state();
  // Counted ahead of the threshold test, so dropped lines show up in log_count too.
  s.counts[static_cast<size_t>(level)]++;
  if (static_cast<int>(level) < s.threshold.load()) return;
  // Held while the sink runs. A sink must not replace the sink or log a line that passes the
  // threshold, since this mutex is not recursive.
  std::lock_guard lock(s.mutex);
  if (s.sink) {
    s.sink(level, message);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", to_string(level), static_cast<int>(message.size()),
               message.data());
}

LogSink set_log_sink(LogSink sink) {
  std::lock_guard lock(state().mutex);
  LogSink old = std::move(state().sink);
  state().sink = std::move(sink);
  return old;
}

std::uint64_t log_count(LogLevel level) {
  return state().counts[static_cast<size_t>(level)].load();
}

void reset_log_counts() {
  for (auto& c : state().counts) c = 0;
}

void set_log_threshold(LogLevel level) {
  state().threshold = static_cast<int>(level);
}

}  // namespace wk
