#include "platform/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace wk {

namespace fs = std::filesystem;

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

FileStorage::FileStorage(fs::path data_dir, fs::path private_dir)
    : data_dir_(std::move(data_dir)), private_dir_(std::move(private_dir)) {
  std::error_code ec;
  fs::create_directories(private_dir_, ec);
}

std::optional<std::vector<std::uint8_t>> read_file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // One read of the whole file: pictures are read while a screen is being made.
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  // A file that grew while being read keeps what was there when it was opened; one that shrank
  // fails the read above.
  return bytes;
}

bool write_file_atomically(const fs::path& target, std::string_view content) {
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  fs::path temp = target;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t written = 0;
  while (written < content.size()) {
    ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    written += static_cast<size_t>(n);
  }
  bool ok = ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dir =
      ::open(target.has_parent_path() ? target.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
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
  return read_file_bytes(locate_data(path));
}

bool FileStorage::data_exists(std::string_view path) const {
  std::error_code ec;
  return is_safe_relative_path(path) && fs::is_regular_file(locate_data(path), ec);
}

bool FileStorage::exists(std::string_view name) const {
  std::error_code ec;
  return is_safe_relative_path(name) && fs::exists(private_dir_ / fs::path(name), ec);
}

std::optional<std::string> FileStorage::read_text(std::string_view name) const {
  if (!is_safe_relative_path(name)) return std::nullopt;
  auto bytes = read_file_bytes(private_dir_ / fs::path(name));
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool FileStorage::write_text(std::string_view name, std::string_view content) {
  if (!is_safe_relative_path(name)) return false;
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
