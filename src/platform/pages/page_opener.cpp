#include "platform/pages/page_opener.h"

#include <spawn.h>

#include <array>
#include <cstring>

#include "platform/log.h"

extern char** environ;

namespace wk {

bool page_address_acceptable(std::string_view url) {
  if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7F) return false;
  }
  return true;
}

pid_t spawn_page_opener(const std::string& program, std::string_view url) {
  if (!page_address_acceptable(url)) {
    log(LogLevel::warning, "page address refused: not a plain web address");
    return -1;
  }
  std::string address(url);
  std::string name = program;
  std::array<char*, 3> argv{name.data(), address.data(), nullptr};
  pid_t pid = -1;
  const int rc = program.find('/') == std::string::npos
                     ? posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)
                     : posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    log(LogLevel::warning, "could not start the page opener ", program, ": ", std::strerror(rc));
    return -1;
  }
  return pid;
}

}  // namespace wk
