#include "platform/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/file.h>
#include <sys/stat.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <system_error>

#include "platform/log.h"
#include "platform/posix_io.h"

namespace wk {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t k_mib = 1024 * 1024;

std::string describe_size(std::uint64_t bytes) {
  return bytes >= k_mib ? std::to_string(bytes / k_mib) + " MB" : std::to_string(bytes) + " bytes";
}

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Temporary files are named after their target plus a part no other writer picks.
std::string temporary_name(const fs::path& target) {
  static std::atomic<std::uint64_t> counter{0};
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string name = target.filename().string();
  name += '.';
  name += std::to_string(::getpid());
  name += '-';
  name += std::to_string(counter.fetch_add(1));
  name += '-';
  name += std::to_string(random() % 1000000);
  name += k_temporary_suffix;
  return name;
}

}  // namespace

bool is_safe_relative_path(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
    return false;
  if (path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

namespace {

// The lock files this process holds, by folder, with how many holders share each.
struct HeldLock {
  int fd = -1;
  int holders = 0;
};
std::mutex& locks_mutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, HeldLock>& held_locks() {
  static std::map<std::string, HeldLock> locks;
  return locks;
}

fs::path created_private_dir(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir;
}

}  // namespace

SingleCopyLock::SingleCopyLock(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path canonical = fs::weakly_canonical(folder, ec);
  key_ = (ec ? folder : canonical).string();
  std::lock_guard guard(locks_mutex());
  HeldLock& lock = held_locks()[key_];
  if (lock.holders > 0) {
    ++lock.holders;
    held_ = true;
    return;
  }
#ifdef __EMSCRIPTEN__
  // The browser runs one copy per page; its storage is the page's own.
  ++lock.holders;
  held_ = true;
#else
  const fs::path file = fs::path(key_) / std::string(single_copy_lock_file);
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    log(LogLevel::warning, "storage: the lock ", file.string(), " cannot be opened (",
        std::strerror(errno), "); another copy of the game may run on the same folder");
    held_locks().erase(key_);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    held_locks().erase(key_);
    return;
  }
  lock.fd = fd;
  lock.holders = 1;
  held_ = true;
#endif
}

SingleCopyLock::~SingleCopyLock() {
  if (!held_) return;
  std::lock_guard guard(locks_mutex());
  auto it = held_locks().find(key_);
  if (it == held_locks().end() || --it->second.holders > 0) return;
  if (it->second.fd >= 0) ::close(it->second.fd);  // closing lets go of the lock
  held_locks().erase(it);
}

FileStorage::FileStorage(fs::path data_dir, fs::path private_dir)
    : data_dir_(std::move(data_dir)),
      private_dir_(created_private_dir(private_dir)),
      lock_(private_dir_) {
  ignore_file_size_signal();
  // Another copy's temporary files may be in the middle of their write: only the one copy
  // running clears what earlier runs left.
  if (lock_.held()) {
    remove_leftover_temporaries(private_dir_);
  } else {
    log(LogLevel::info, "storage: another copy of the game uses ", private_dir_.string(),
        "; its temporary files are left alone");
  }
}

void ignore_file_size_signal() {
  // Past a file-size limit (ulimit -f) a write then fails, as on a full disk, and the game goes
  // on; by default the signal would end the program at the first settings write.
  std::signal(SIGXFSZ, SIG_IGN);
}

bool is_own_temporary_name(std::string_view name) {
  // <target>.<digits>-<digits>-<digits>.tmp, with a target of at least one character.
  if (!ends_with(name, k_temporary_suffix)) return false;
  name.remove_suffix(k_temporary_suffix.size());
  for (int part = 0; part < 3; ++part) {
    size_t digits = 0;
    while (digits < name.size() &&
           std::isdigit(static_cast<unsigned char>(name[name.size() - 1 - digits])))
      ++digits;
    if (digits == 0 || digits == name.size()) return false;
    name.remove_suffix(digits);
    const char separator = part < 2 ? '-' : '.';
    if (name.back() != separator) return false;
    name.remove_suffix(1);
  }
  return !name.empty();
}

int remove_leftover_temporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!is_own_temporary_name(name)) continue;
    // Only files the game made: a link or a folder of that name is not one of its writes.
    std::error_code type_ec;
    const fs::file_status status = it->symlink_status(type_ec);
    if (type_ec || !fs::is_regular_file(status)) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  if (removed > 0)
    log(LogLevel::warning, "storage: ", removed, " temporary file(s) left by an interrupted write",
        " removed from ", folder.string());
  return removed;
}

bool ensure_real_folder(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(folder, ec);
  if (fs::is_symlink(status)) {
    log(LogLevel::warning, "storage: ", folder.string(),
        " is a link to somewhere else; the game writes only into its own folder there, so the "
        "link is removed (what it points to is left alone) and a new folder made");
    if (::unlink(folder.c_str()) != 0) return false;
  } else if (fs::exists(status) && !fs::is_directory(status)) {
    fs::path aside = folder;
    aside += ".bad";
    log(LogLevel::warning, "storage: ", folder.string(), " is not a folder; kept as ",
        aside.filename().string(), " and a new folder made");
    fs::rename(folder, aside, ec);
    if (ec) return false;
  }
  fs::create_directories(folder, ec);
  const fs::file_status made = fs::symlink_status(folder, ec);
  return !ec && fs::is_directory(made) && !fs::is_symlink(made);
}

std::uint64_t data_read_limit(std::string_view path) {
  // Far above the largest file of each kind the game ships (a 424 KB background, a 68 KB
  // skeleton, a 20 MB font collection), far below what would strain memory.
  if (ends_with(path, ".png")) return 32 * k_mib;
  if (ends_with(path, ".json")) return 8 * k_mib;
  if (ends_with(path, ".atlas")) return 1 * k_mib;
  if (ends_with(path, ".ogg")) return 32 * k_mib;
  if (ends_with(path, ".ttf") || ends_with(path, ".otf") || ends_with(path, ".ttc"))
    return 64 * k_mib;
  return 32 * k_mib;
}

std::optional<std::vector<std::uint8_t>> read_file_bytes(const fs::path& path,
                                                         std::uint64_t max_bytes) {
  // Never blocks in open(): a FIFO or a device standing where a file should be is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR)
      log(LogLevel::warning, "storage: ", path.string(), " cannot be opened (",
          std::strerror(errno), ")");
    return std::nullopt;
  }
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::nullopt;
  if (!S_ISREG(st.st_mode)) {
    log(LogLevel::warning, "storage: ", path.string(), " is not a regular file; not read");
    return std::nullopt;
  }
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (size > max_bytes) {
    log(LogLevel::warning, "storage: ", path.string(), " holds ", describe_size(size),
        ", more than the ", describe_size(max_bytes), " such a file may; not read");
    return std::nullopt;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  // One read of the whole file: pictures are read while a screen is being made.
  std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    // A file that shrank while being read is unreadable; one that grew keeps what was there
    // when it was opened.
    if (n <= 0) return std::nullopt;
    got += static_cast<size_t>(n);
  }
  return bytes;
}

bool write_file_atomically(const fs::path& target, std::string_view content) {
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Created new and exclusive under a fresh name: whatever was planted beside the target (a
  // link to a file elsewhere) is never opened, let alone written through.
  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = target.parent_path() / temporary_name(target);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return false;
  if (!write_all(fd, content)) {
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  sync_folder(target.parent_path());  // makes the rename itself durable
  return true;
}

fs::path FileStorage::locate_data(std::string_view path) const {
  fs::path shipped = data_dir_ / fs::path(path);
  std::error_code ec;
  if (fs::is_regular_file(shipped, ec)) return shipped;
  // Only a language's own folder (two letters) can come from a pack.
  const size_t slash = path.find('/');
  const bool in_language_folder = slash == 2 && std::isalpha(static_cast<unsigned char>(path[0])) &&
                                  std::isalpha(static_cast<unsigned char>(path[1]));
  if (!in_language_folder) return shipped;
  fs::path installed = private_dir_ / std::string(installed_packs_folder) / fs::path(path);
  return fs::is_regular_file(installed, ec) ? installed : shipped;
}

std::optional<std::vector<std::uint8_t>> FileStorage::read_data(std::string_view path) const {
  if (!is_safe_relative_path(path)) return std::nullopt;
  return read_file_bytes(locate_data(path), data_read_limit(path));
}

bool FileStorage::data_exists(std::string_view path) const {
  if (!is_safe_relative_path(path)) return false;
  const fs::path file = locate_data(path);
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (fs::is_regular_file(status)) return true;
  // A folder, FIFO or device where a file of the game's belongs: said once, then left alone.
  if (fs::exists(status) && warned_not_files_.insert(file.string()).second)
    log(LogLevel::warning, "storage: ", file.string(), " is not a regular file; not used");
  return false;
}

bool FileStorage::exists(std::string_view name) const {
  std::error_code ec;
  return is_safe_relative_path(name) && fs::exists(private_dir_ / fs::path(name), ec);
}

std::optional<std::string> FileStorage::read_text(std::string_view name) const {
  if (!is_safe_relative_path(name)) return std::nullopt;
  auto bytes = read_file_bytes(private_dir_ / fs::path(name), k_private_read_limit);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool FileStorage::write_text(std::string_view name, std::string_view content) {
  if (!is_safe_relative_path(name)) return false;
  if (content.size() > k_private_file_limit) {
    log(LogLevel::warning, "storage: ", name, " would hold ", describe_size(content.size()),
        ", more than a private file may; not written");
    return false;
  }
  return write_file_atomically(private_dir_ / fs::path(name), content);
}

bool FileStorage::remove(std::string_view name) {
  std::error_code ec;
  return is_safe_relative_path(name) && fs::remove(private_dir_ / fs::path(name), ec);
}

bool FileStorage::rename(std::string_view from, std::string_view to) {
  if (!is_safe_relative_path(from) || !is_safe_relative_path(to)) return false;
  std::error_code ec;
  fs::rename(private_dir_ / fs::path(from), private_dir_ / fs::path(to), ec);
  return !ec;
}

}  // namespace wk
