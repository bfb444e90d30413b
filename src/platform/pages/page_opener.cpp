/*
 * Two checked routes lead to one launcher. A web address is tested as it stands, while a page name
 * is tested, resolved against the data folder and turned into a percent-encoded file address. Both
 * then reach spawn_opener, which checks nothing itself, so a new caller must filter its address
 * first. No state is kept between calls, and a started child is left to the caller to wait for.
 */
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

namespace {

pid_t spawn_opener(const std::string& program, std::string_view url) {
  // The argument array needs writable, null-terminated strings, and a string_view promises
  // neither, so both texts are copied into locals that last through the spawn call.
  std::string address(url);
  std::string name = program;
  std::array<char*, 3> argv{name.data(), address.data(), nullptr};
  pid_t pid = -1;
  const int rc = program.find('/') == std::string::npos
                     ? posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)
                     : posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // The spawn functions return the error number instead of setting errno, hence strerror(rc).
  if (rc != 0) {
    log(LogLevel::warning, "could not start the page opener ", program, ": ", std::strerror(rc));
    return -1;
  }
  return pid;
}

}  // namespace

pid_t spawn_page_opener(const std::string& program, std::string_view url) {
  if (!page_address_acceptable(url)) {
    log(LogLevel::warning, "page address refused: not a plain web address");
    return -1;
  }
  return spawn_opener(program, url);
}

bool game_page_acceptable(std::string_view page) {
  constexpr std::string_view folder = "pages/";
  constexpr std::string_view ending = ".html";
  if (!page.starts_with(folder) || !page.ends_with(ending)) return false;
  // The folder and ending cannot overlap, so this subtraction never wraps: "pages/a.html" has 12
  // characters, and 12 - 6 - 5 leaves "a".
  const std::string_view name =
      page.substr(folder.size(), page.size() - folder.size() - ending.size());
  if (name.empty()) return false;
  for (char c : name) {
    // Dots and slashes are outside this set, so "pages/../x.html" fails on its name "../x".
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

std::optional<std::string> game_page_file_address(const std::filesystem::path& data_dir,
                                                  std::string_view page) {
  if (!game_page_acceptable(page)) {
    log(LogLevel::warning, "game page refused: not one of the game's pages");
    return std::nullopt;
  }
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::absolute(data_dir / std::string(page), ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    log(LogLevel::warning, "game page ", page, " is not in the data; nothing opened");
    return std::nullopt;
  }
  std::string address = "file://";
  constexpr char hex[] = "0123456789ABCDEF";
  for (char c : file.generic_string()) {
    const auto u = static_cast<unsigned char>(c);
    const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                       u == '/' || u == '-' || u == '_' || u == '.' || u == '~';
    if (plain) {
      address += c;
    } else {
      // Works byte by byte, high half first: a space (0x20) becomes "%20", and a two-byte UTF-8
      // letter becomes two such groups.
      address += '%';
      address += hex[u >> 4];
      address += hex[u & 0xF];
    }
  }
  return address;
}

pid_t spawn_game_page_opener(const std::string& program, const std::filesystem::path& data_dir,
                             std::string_view page) {
  const std::optional<std::string> address = game_page_file_address(data_dir, page);
  if (!address) return -1;
  return spawn_opener(program, *address);
}

}  // namespace wk
