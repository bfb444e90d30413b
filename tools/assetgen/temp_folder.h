// A private scratch folder for one run (the encoders read and write real files), removed with
// everything in it when the run ends.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

namespace wk::assetgen {

class TempFolder {
 public:
  TempFolder();  // under the system temporary folder; throws std::runtime_error if it cannot
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A fresh file name inside the folder, unique for this run (safe across threads).
  std::filesystem::path unique_file(std::string_view extension);

 private:
  std::filesystem::path path_;
  std::atomic<int> next_{0};
};

}  // namespace wk::assetgen
