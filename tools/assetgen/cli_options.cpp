/*
 * Reads the arguments left to right into options, stopping at the first bad one with a message in
 * `error`. A repeated --out or --jobs overrides the earlier value, while --only adds up. Whether
 * --out is needed is decided after the loop, so --list may come anywhere.
 */
#include "cli_options.h"

#include <charconv>

namespace wk::assetgen {

const char* cli_usage() {
  return "usage: assetgen --out DIR [--only GROUP]... [--jobs N] [--list]\n"
         "  --out DIR     the data folder to fill (created if missing)\n"
         "  --only GROUP  make only this group (repeat for more; GROUP,GROUP also works)\n"
         "  --jobs N      parallel jobs (default: one per processor)\n"
         "  --list        list the groups and exit\n";
}

std::optional<CliOptions> parse_cli(const std::vector<std::string>& args, std::string& error) {
  CliOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves `i` onto the value it returns, so the loop doesn't read that value as an option.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--out") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      options.out = *v;
    } else if (a == "--only") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      size_t start = 0;
      while (start <= v->size()) {
        // Without a further comma `end` becomes the size, which makes `start` pass it and ends the
        // loop. Empty names are dropped: "a,,b" gives a and b.
        const size_t end = std::min(v->find(',', start), v->size());
        if (end > start) options.only.push_back(v->substr(start, end - start));
        start = end + 1;
      }
    } else if (a == "--jobs") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), options.jobs);
      // The end check refuses trailing text: "4x" parses as 4 but stops at the x.
      if (ec != std::errc{} || end != v->data() + v->size() || options.jobs < 1) {
        error = "--jobs needs a positive number";
        return std::nullopt;
      }
    } else if (a == "--list") {
      options.list = true;
    } else {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  if (options.out.empty() && !options.list) {
    error = "--out DIR is required";
    return std::nullopt;
  }
  return options;
}

}  // namespace wk::assetgen
