// Developer log lines. They carry no meaning for the game; the bot counts error-level lines as
// faults of our own code, while failures the game absorbs (a missing picture) are warnings.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace wk {

enum class LogLevel { debug, info, warning, error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void log_line(LogLevel level, std::string_view message);

// log(LogLevel::warning, "picture ", path, " is missing")
template <class... Parts>
void log(LogLevel level, const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  log_line(level, out.str());
}

// Replaces where lines go (stderr by default); returns the previous sink. Tests capture lines.
LogSink set_log_sink(LogSink sink);
// Lines at each level since start (or the last reset); the bot's closing line reports errors.
std::uint64_t log_count(LogLevel level);
void reset_log_counts();
// Lines below this level are dropped (default: info).
void set_log_threshold(LogLevel level);

const char* to_string(LogLevel level);

}  // namespace wk
