/*
 * Resolves, reads and writes files below one root folder and counts the outcomes of writing. Both
 * reads and writes go through resolve, which rejects unsuitable relative paths before the disk is
 * touched. write compares new bytes with old ones, and only a difference leads to a temporary file
 * that is renamed over the target. The counters are atomic because jobs on several threads share
 * one OutputDir.
 */
#include "output_dir.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/log.h"

namespace wk::assetgen {

namespace fs = std::filesystem;

bool is_safe_relative_path(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  // For "a/b" the parts are "a" and "b"; start then becomes 4, past the size of 3, and the loop
  // ends. "a//b" gives an empty part and is rejected.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// nullopt means unreadable, an empty vector an empty file. write needs the difference to create a
// missing file of zero bytes.
std::optional<std::vector<std::uint8_t>> read_file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

OutputDir::OutputDir(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> OutputDir::resolve(std::string_view relative) const {
  if (!is_safe_relative_path(relative)) return std::nullopt;
  return root_ / fs::path(relative);
}

std::optional<std::vector<std::uint8_t>> OutputDir::read(std::string_view relative) const {
  const auto path = resolve(relative);
  if (!path) return std::nullopt;
  return read_file_bytes(*path);
}

WriteOutcome OutputDir::write(std::string_view relative, std::string_view text) {
  return write(relative,
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

WriteOutcome OutputDir::write(std::string_view relative, std::span<const std::uint8_t> bytes) {
  const auto path = resolve(relative);
  if (!path) {
    log(LogLevel::error, "assetgen: refusing to write outside the data folder: '", relative, "'");
    ++failed_;
    return WriteOutcome::failed;
  }
  if (const auto old = read_file_bytes(*path);
      old && old->size() == bytes.size() && std::equal(old->begin(), old->end(), bytes.begin())) {
    ++unchanged_;
    return WriteOutcome::unchanged;
  }
  std::error_code ec;
  fs::create_directories(path->parent_path(), ec);
  // The temporary name is unique per process and file, so parallel jobs never share one.
  fs::path temp = *path;
  temp += ".tmp" + std::to_string(::getpid());
  {
    // The scope closes the stream before the rename. The temporary sits in the target's own folder
    // because a rename is atomic only within one file system.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      log(LogLevel::error, "assetgen: cannot write ", temp.string());
      fs::remove(temp, ec);
      ++failed_;
      return WriteOutcome::failed;
    }
  }
  fs::rename(temp, *path, ec);
  if (ec) {
    // Logged first, because remove overwrites ec.
    log(LogLevel::error, "assetgen: cannot replace ", path->string(), ": ", ec.message());
    fs::remove(temp, ec);
    ++failed_;
    return WriteOutcome::failed;
  }
  ++written_;
  return WriteOutcome::written;
}

// Three separate loads, so the figures agree with each other only once the writers have finished.
WriteCounts OutputDir::counts() const {
  return {written_.load(), unchanged_.load(), failed_.load()};
}

}  // namespace wk::assetgen
