// Running the bot binary from a test: its exit code, its closing JSON line and what it logged.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace wk::testing {

struct BotRun {
  int exit_code = -1;
  std::string line;       // the closing line as printed
  nlohmann::json result;  // discarded when the last line is not JSON
  std::string log;        // stderr, when asked for
};

// `command` is the whole shell command line; stdout is read, stderr goes to `log_file` if given.
inline BotRun run_command(const std::string& command, const std::string& log_file = {}) {
  const std::string full = command + (log_file.empty() ? " 2>/dev/null" : " 2>" + log_file);
  BotRun run;
  FILE* pipe = popen(full.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 1 << 16> buffer{};
  std::string out;
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  const size_t last = out.rfind('\n');
  run.line = out.substr(last == std::string::npos ? 0 : last + 1);
  run.result = nlohmann::json::parse(run.line, nullptr, false);
  return run;
}

// The bot with the generated data, quietly.
inline BotRun run_bot(const std::string& args, const std::string& log_file = {}) {
  return run_command(std::string(WORKSHOP_BOT) + " --quiet --data " + WORKSHOP_DATA + " " + args,
                     log_file);
}

}  // namespace wk::testing
