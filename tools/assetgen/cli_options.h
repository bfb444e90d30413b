// The kit's command line: assetgen --out DIR [--only GROUP]... [--jobs N] [--list]
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wk::assetgen {

struct CliOptions {
  std::string out;
  std::vector<std::string> only;  // empty: every group
  int jobs = 0;                   // 0: one per processor
  bool list = false;
};

// nullopt (with `error` set) for a malformed command line.
std::optional<CliOptions> parse_cli(const std::vector<std::string>& args, std::string& error);

const char* cli_usage();

}  // namespace wk::assetgen
