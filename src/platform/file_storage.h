// Storage on real folders: the data folder (read only) and the private folder (atomic writes).
// Used by the desktop game and, on a temporary folder, by the bot and the tests.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/storage.h"

namespace wk {

// Installed language packs live in the private folder under this name, one folder per language
// code; data paths inside a language's folder ("de/greetings_3.ogg") fall back to them.
inline constexpr std::string_view installed_packs_folder = "packs";

class FileStorage final : public Storage {
 public:
  FileStorage(std::filesystem::path data_dir, std::filesystem::path private_dir);

  std::optional<std::vector<std::uint8_t>> read_data(std::string_view path) const override;
  bool data_exists(std::string_view path) const override;
  bool exists(std::string_view name) const override;
  std::optional<std::string> read_text(std::string_view name) const override;
  bool write_text(std::string_view name, std::string_view content) override;
  bool remove(std::string_view name) override;
  bool rename(std::string_view from, std::string_view to) override;

  const std::filesystem::path& data_dir() const { return data_dir_; }
  const std::filesystem::path& private_dir() const { return private_dir_; }

 private:
  // Where a data path is found: the data folder, else an installed pack's folder.
  std::filesystem::path locate_data(std::string_view path) const;

  std::filesystem::path data_dir_;
  std::filesystem::path private_dir_;
};

// Temporary files of atomic writes end so; one left by a write that was cut short is removed when
// the storage is next opened.
inline constexpr std::string_view k_temporary_suffix = ".tmp";
// The game's private files (settings, counters, markers) are all small.
inline constexpr std::uint64_t k_private_read_limit = 4 * 1024 * 1024;
inline constexpr std::uint64_t k_default_read_limit = 64 * 1024 * 1024;
// The most a data file of that kind (by its extension) may hold to be read.
std::uint64_t data_read_limit(std::string_view path);

// Writes `content` to `target` through a temporary file beside it, created new and exclusive under
// a unique name: write, flush, fsync, rename.
bool write_file_atomically(const std::filesystem::path& target, std::string_view content);
// The whole of a regular file of at most `max_bytes`. A directory, a FIFO, a device or a larger
// file is refused with a warning (never blocking in open); a missing file quietly gives nullopt.
std::optional<std::vector<std::uint8_t>> read_file_bytes(
    const std::filesystem::path& path, std::uint64_t max_bytes = k_default_read_limit);
// Removes what interrupted atomic writes left under `folder`; returns how many files went.
int remove_leftover_temporaries(const std::filesystem::path& folder);
// A write beyond the process's file-size limit fails instead of killing the program.
void ignore_file_size_signal();

}  // namespace wk
