// Collects log lines while a test runs.
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace wk::testing {

// Swaps in a sink that stores lines instead of passing them on, then puts the earlier sink back,
// so nested captures must end in reverse order.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds this object's address, so the object must stay put.
    previous_ = set_log_sink([this](LogLevel level, std::string_view line) {
      lines.push_back({level, std::string(line)});
    });
  }
  ~LogCapture() { set_log_sink(std::move(previous_)); }

  size_t count(LogLevel level, std::string_view containing = "") const {
    size_t n = 0;
    for (const auto& l : lines)
      if (l.level == level && l.text.find(containing) != std::string::npos) ++n;
    return n;
  }

  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

 private:
  LogSink previous_;
};

}  // namespace wk::testing
