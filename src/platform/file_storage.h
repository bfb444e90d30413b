// Storage on real folders: the data folder (read only) and the private folder (atomic writes).
// Used by the desktop game and, on a temporary folder, by the bot and the tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "platform/storage.h"

namespace wk {

// Installed language packs live in the private folder under this name, one folder per language
// code; data paths inside a language's folder ("de/greetings_3.ogg") fall back to them.
inline constexpr std::string_view installed_packs_folder = "packs";

// One running copy of the game per private folder: an advisory lock on a file in the folder,
// held while the object lives. Within one process the folder's lock is shared (the desktop
// program, its storage and its services all hold it); a second process is refused. The lock goes
// with the process, however it ends, so a crash never leaves the folder locked.
class SingleCopyLock {
 public:
  explicit SingleCopyLock(const std::filesystem::path& folder);
  ~SingleCopyLock();
  SingleCopyLock(const SingleCopyLock&) = delete;
  SingleCopyLock& operator=(const SingleCopyLock&) = delete;

  // False when another running copy holds the folder (or the lock file cannot be made).
  bool held() const { return held_; }

 private:
  std::string key_;
  bool held_ = false;
};

inline constexpr std::string_view single_copy_lock_file = ".running.lock";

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
  // False when another running copy of the game uses the same private folder.
  bool sole_copy() const { return lock_.held(); }

 private:
  // Where a data path is found: the data folder, else an installed pack's folder.
  std::filesystem::path locate_data(std::string_view path) const;

  std::filesystem::path data_dir_;
  std::filesystem::path private_dir_;
  SingleCopyLock lock_;
  mutable std::set<std::string> warned_not_files_;  // told once each
};

// Temporary files of atomic writes are named <target>.<process>-<count>-<random>.tmp; one left by
// a write that was cut short is removed when the storage is next opened by the only copy running.
inline constexpr std::string_view k_temporary_suffix = ".tmp";
// Whether `name` is one of those temporary names (and no other name ending in .tmp).
bool is_own_temporary_name(std::string_view name);
// The game's private files (settings, counters, markers) are all small.
inline constexpr std::uint64_t k_private_read_limit = k_private_file_limit;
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
// Removes what interrupted atomic writes left in `folder` (not in its sub-folders): regular files
// with the game's own temporary names only. Returns how many files went.
int remove_leftover_temporaries(const std::filesystem::path& folder);
// Makes `folder` a real folder the game may write into. A link standing there is never followed:
// it is removed (what it points to is left alone) with one warning, and a fresh folder made; any
// other file there is moved aside as <name>.bad. False when no folder can be made.
bool ensure_real_folder(const std::filesystem::path& folder);
// A write beyond the process's file-size limit fails instead of killing the program.
void ignore_file_size_signal();

}  // namespace wk
