// Files: the read-only game data, and the game's private files (settings, markers, counters).
//
// Private file names are plain names or relative paths inside the private folder; a name that
// would leave it ("..", an absolute path) is refused. Writes are atomic: a temporary file beside
// the target is written, flushed and renamed over it, so a crash leaves either the old or the
// new content whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

// The most a private file may hold, read or written: what the game writes it can read back.
inline constexpr std::uint64_t k_private_file_limit = 4 * 1024 * 1024;

class Storage {
 public:
  virtual ~Storage() = default;

  // Game data (pictures, skeletons, sounds), by path relative to the data folder with "/".
  virtual std::optional<std::vector<std::uint8_t>> read_data(std::string_view path) const = 0;
  virtual bool data_exists(std::string_view path) const = 0;

  // Private files.
  virtual bool exists(std::string_view name) const = 0;
  virtual std::optional<std::string> read_text(std::string_view name) const = 0;
  // Fails (with a warning) for content over k_private_file_limit.
  virtual bool write_text(std::string_view name, std::string_view content) = 0;
  virtual bool remove(std::string_view name) = 0;
  virtual bool rename(std::string_view from, std::string_view to) = 0;
};

// True for names that stay inside a folder: relative, no "..", no empty parts, no backslashes.
bool is_safe_relative_path(std::string_view path);

}  // namespace wk
