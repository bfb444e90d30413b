// Storage on real folders: the data folder (read only) and the private folder (atomic writes).
// Used by the desktop game and, on a temporary folder, by the bot and the tests.
#pragma once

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

// Writes `content` to `target` through a temporary file beside it: write, flush, fsync, rename.
bool write_file_atomically(const std::filesystem::path& target, std::string_view content);
std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path);

}  // namespace wk
