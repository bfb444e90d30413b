#include "platform/services/desktop_services.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/developer_notes.h"
#include "platform/file_storage.h"
#include "platform/log.h"
#include "platform/posix_io.h"

namespace wk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view k_consent_id = "consent";
constexpr int k_adult_above = 13;

AsyncMessage consent_message(std::string_view action) {
  return {{"id", k_consent_id}, {"type", "cmp"}, {"action", action}};
}

}  // namespace

DesktopServices::DesktopServices(Extensions& inner, Storage& storage, Device& device,
                                 Options options)
    : inner_(inner), storage_(storage), device_(device), options_(std::move(options)) {
  repair_log();
}

namespace {

// Opens the log without following a planted link and without blocking on a FIFO; anything but a
// regular file is refused. -1 when it cannot be used, with `refused` set when something other
// than a file stands there.
int open_log(const fs::path& file, int flags, bool& refused) {
  refused = false;
  int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0 && errno == ELOOP) {
    // A link where the log belongs: the link goes (never what it points to) and a new log starts.
    log(LogLevel::warning, "analytics: ", analytics_log_file,
        " is a link to somewhere else; it is removed and a new log begun");
    if (::unlink(file.c_str()) != 0) return -1;
    fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  }
  if (fd < 0) {
    refused = errno == EISDIR;
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    refused = true;
    ::close(fd);
    return -1;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

// The parts of the file that hold data, front to back: a sparse file's holes read as zeros and
// hold no line breaks. One part, the whole file, where the file system cannot tell.
std::vector<std::pair<off_t, off_t>> data_extents(int fd, off_t size) {
#if !defined(SEEK_DATA) || !defined(SEEK_HOLE)
  (void)fd;  // the browser's file system keeps no sparse files
  return {{0, size}};
#else
  constexpr std::size_t k_most_extents = 4096;
  std::vector<std::pair<off_t, off_t>> extents;
  off_t at = 0;
  while (at < size) {
    const off_t data = ::lseek(fd, at, SEEK_DATA);
    if (data < 0 && errno == ENXIO) break;  // only a hole is left
    if (data < 0 || extents.size() == k_most_extents) return {{0, size}};
    off_t hole = ::lseek(fd, data, SEEK_HOLE);
    if (hole < 0 || hole > size) hole = size;
    extents.emplace_back(data, hole);
    at = hole;
  }
  return extents;
#endif
}

// Where the whole lines of the file end: just after its last line break, or 0 when it has none.
// Read backwards in blocks over its data only, so a long cut line costs one pass over its bytes;
// nullopt when more than `budget` bytes would have to be read (or reading fails).
std::optional<off_t> end_of_whole_lines(int fd, off_t size, off_t budget) {
  constexpr off_t k_block = 64 * 1024;
  std::vector<char> block(static_cast<std::size_t>(std::min(size, k_block)));
  const auto extents = data_extents(fd, size);
  for (auto extent = extents.rbegin(); extent != extents.rend(); ++extent) {
    for (off_t end = extent->second; end > extent->first;) {
      const off_t start = std::max(extent->first, end - k_block);
      const auto want = static_cast<std::size_t>(end - start);
      budget -= static_cast<off_t>(want);
      if (budget < 0) return std::nullopt;
      if (::pread(fd, block.data(), want, start) != static_cast<ssize_t>(want)) return std::nullopt;
      for (std::size_t i = want; i-- > 0;)
        if (block[i] == '\n') return start + static_cast<off_t>(i) + 1;
      end = start;
    }
  }
  return 0;
}

}  // namespace

fs::path DesktopServices::log_path() const {
  return options_.private_dir / std::string(analytics_log_file);
}

fs::path DesktopServices::older_log_path() const {
  fs::path older = log_path();
  older += analytics_older_suffix;
  return older;
}

void DesktopServices::warn_once(Cause cause, const std::string& message) {
  const auto bit = 1u << static_cast<unsigned>(cause);
  if (warned_ & bit) return;
  warned_ |= bit;
  log(LogLevel::warning, "analytics: ", message);
}

int DesktopServices::open_log_once_warned(int flags) {
  bool refused = false;
  const int fd = open_log(log_path(), flags, refused);
  if (fd < 0) {
    if (refused) {
      warn_once(Cause::log_not_a_file,
                std::string(analytics_log_file) + " is not a regular file; events are not logged");
    } else {
      warn_once(Cause::log_cannot_open, std::string(analytics_log_file) + " cannot be opened (" +
                                            std::strerror(errno) + "); events are not logged");
    }
  }
  return fd;
}

bool DesktopServices::keep_tail_as_older(int fd, std::int64_t end) {
  // Whole lines far past the log's limit (a log damaged, or not the game's) keep only their
  // last lines, at most one log's worth, as the older log; a new log begins.
  const auto limit = static_cast<std::int64_t>(options_.log_limit_bytes);
  const std::int64_t from = std::max<std::int64_t>(0, end - limit);
  std::string tail(static_cast<std::size_t>(end - from), '\0');
  if (::pread(fd, tail.data(), tail.size(), static_cast<off_t>(from)) !=
      static_cast<ssize_t>(tail.size()))
    return false;
  if (from > 0) {
    // The first line is whole only when the byte before it ends a line.
    char before = 0;
    if (::pread(fd, &before, 1, static_cast<off_t>(from - 1)) != 1 || before != '\n') {
      const std::size_t first_break = tail.find('\n');
      tail.erase(0, first_break == std::string::npos ? tail.size() : first_break + 1);
    }
  }
  if (!tail.empty() && !write_file_atomically(older_log_path(), tail)) {
    warn_once(Cause::older_unusable, std::string(analytics_log_file) +
                                         std::string(analytics_older_suffix) +
                                         " cannot be written; its lines are given up");
  }
  if (::ftruncate(fd, 0) != 0) return false;
  log(LogLevel::warning, "analytics: ", analytics_log_file, " held ", end,
      " bytes of lines, more than its limit; its last ", tail.size(),
      " bytes kept as the older log and a new log begun");
  return true;
}

void DesktopServices::repair_log() {
  const int fd = open_log_once_warned(O_RDWR);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    // What follows the last line break is a line cut short; the whole lines before it stay. A
    // tail too long to read through at start (far longer than the log may grow) is nothing the
    // game wrote: it is dropped and a new log begins.
    const std::uint64_t budget = std::min<std::uint64_t>(
        options_.log_limit_bytes * k_log_repair_read_logs, std::uint64_t{1} << 40);
    const std::optional<off_t> keep =
        end_of_whole_lines(fd, st.st_size, static_cast<off_t>(budget));
    if (!keep) {
      if (::ftruncate(fd, 0) == 0)
        log(LogLevel::warning, "analytics: ", analytics_log_file, " ends in more than ", budget,
            " bytes without a line break; dropped and a new log begun");
    } else if (static_cast<std::uint64_t>(*keep) > options_.log_limit_bytes) {
      keep_tail_as_older(fd, *keep);
    } else if (*keep != st.st_size && ::ftruncate(fd, *keep) == 0) {
      log(LogLevel::warning, "analytics: a line cut short in ", analytics_log_file, " removed (",
          st.st_size - *keep, " bytes)");
    }
  }
  ::close(fd);
}

bool DesktopServices::rotate_log() {
  // One rename: every line is at every moment in one of the two files, and the lines of the
  // older file before are the ones given up. Something other than a file at the older log's
  // name (a folder) is not the game's to remove: the log then stays full.
  if (std::rename(log_path().c_str(), older_log_path().c_str()) != 0) {
    warn_once(Cause::older_unusable, std::string(analytics_log_file) +
                                         " could not be moved aside (" + std::strerror(errno) +
                                         "); the log stays within its limit by dropping events");
    return false;
  }
  return true;
}

void DesktopServices::append_event(const nlohmann::json& args) {
  if (!args.is_object() || !args.contains("name") || !args["name"].is_string()) {
    log(LogLevel::warning, "analytics: an event without a name is not logged");
    return;
  }
  nlohmann::json line{{"event", args["name"]}};
  if (args.contains("params")) {
    const nlohmann::json& p = args["params"];
    nlohmann::json parsed =
        p.is_string() ? nlohmann::json::parse(p.get<std::string>(), nullptr, false) : p;
    line["params"] = parsed.is_discarded() ? p : parsed;
  }
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  std::error_code ec;
  fs::create_directories(options_.private_dir, ec);
  int fd = open_log_once_warned(O_WRONLY | O_APPEND | O_CREAT);
  if (fd < 0) return;
  // The log stays under its limit: a full one becomes the older file and a new one begins; the
  // line goes into the new one, so no event is dropped for the sake of the limit while the log
  // can be set aside.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0 &&
      static_cast<std::uint64_t>(st.st_size) + text.size() > options_.log_limit_bytes) {
    ::close(fd);
    if (!rotate_log()) return;
    fd = open_log_once_warned(O_WRONLY | O_APPEND | O_CREAT);
    if (fd < 0) return;
  }
  // One write per line with O_APPEND: lines never interleave, and a cut line is repaired later.
  if (!write_all(fd, text)) log(LogLevel::warning, "analytics: an event could not be written");
  ::close(fd);
}

std::string DesktopServices::consent_state() const {
  std::optional<std::string> text = storage_.read_text(consent_service_file);
  if (!text) return "unknown";
  const nlohmann::json state = nlohmann::json::parse(*text, nullptr, false);
  if (!state.is_object() || !state.contains("state") || !state["state"].is_string())
    return "unknown";
  return state["state"].get<std::string>();
}

void DesktopServices::set_age(const nlohmann::json& args) {
  if (!args.is_object() || !args.contains("age") || !args["age"].is_number_integer()) {
    log(LogLevel::warning, "consent: an age that is not a whole number is ignored");
    return;
  }
  const int age = args["age"].get<int>();
  if (age < 0 || age > 150) {
    log(LogLevel::warning, "consent: age ", age, " is out of range; ignored");
    return;
  }
  const nlohmann::json state{{"state", age > k_adult_above ? "adult" : "child"}};
  if (!storage_.write_text(consent_service_file, state.dump() + "\n"))
    log(LogLevel::warning, "consent: ", consent_service_file, " could not be written");
  log(LogLevel::info, "consent: the age gate was answered");
}

void DesktopServices::request(std::string_view method, const nlohmann::json& args) {
  if (method == "analytics_event") {
    append_event(args);
  } else if (method == "consent_set_age") {
    set_age(args);
  } else if (method == "update_show") {
    ++update_prompts_;
    if (options_.update_available) {
      device_.toast("A newer version of the game is available");
      pending_.push_back({{"id", "Update"}, {"event", "Flexible_close"}});
    } else {
      pending_.push_back({{"id", "Update"}, {"event", "Last_ver"}});
    }
  } else if (method == "rate_request") {
    ++rating_requests_;
    developer_note(device_, LogLevel::info,
                   "store: rating request (the desktop has no store to rate in)");
  } else {
    inner_.request(method, args);
  }
}

nlohmann::json DesktopServices::query(std::string_view method, const nlohmann::json& args) {
  if (method == "consent_state") return {{"state", consent_state()}};
  return inner_.query(method, args);
}

std::vector<AsyncMessage> DesktopServices::take_messages() {
  if (!started_) {
    started_ = true;
    pending_.insert(pending_.begin(), consent_message("consent_get"));
    if (options_.consent_ask) pending_.insert(pending_.begin() + 1, consent_message("age_gate"));
  }
  std::vector<AsyncMessage> out = std::move(pending_);
  pending_.clear();
  for (AsyncMessage& m : inner_.take_messages()) out.push_back(std::move(m));
  return out;
}

}  // namespace wk
