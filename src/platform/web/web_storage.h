// Files in the browser: the data beside the page (loaded into the in-memory file system before
// the game starts) and the private folder, which the page keeps in IndexedDB. Every change to a
// private file is first made whole in memory, as on the desktop (a temporary file renamed over
// the old one), and then copied into IndexedDB in one transaction, so a reload or a closed tab
// at any moment leaves the old file or the new one.
#pragma once

#include <filesystem>

#include "platform/file_storage.h"
#include "platform/storage.h"

namespace wk {

class WebStorage final : public Storage {
 public:
  WebStorage(std::filesystem::path data_dir, std::filesystem::path private_dir)
      : files_(std::move(data_dir), std::move(private_dir)) {}

  std::optional<std::vector<std::uint8_t>> read_data(std::string_view path) const override {
    return files_.read_data(path);
  }
  bool data_exists(std::string_view path) const override { return files_.data_exists(path); }
  bool exists(std::string_view name) const override { return files_.exists(name); }
  std::optional<std::string> read_text(std::string_view name) const override {
    return files_.read_text(name);
  }
  bool write_text(std::string_view name, std::string_view content) override;
  bool remove(std::string_view name) override;
  bool rename(std::string_view from, std::string_view to) override;

  const std::filesystem::path& data_dir() const { return files_.data_dir(); }
  const std::filesystem::path& private_dir() const { return files_.private_dir(); }

 private:
  FileStorage files_;
};

}  // namespace wk
