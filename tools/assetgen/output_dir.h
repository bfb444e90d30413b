// The data folder the kit writes into. Every write goes through here so that an unchanged file is
// left alone (its time stamp too, which keeps the build from redoing work downstream) and a
// changed one is replaced atomically, never left half written.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wk::assetgen {

enum class WriteOutcome { written, unchanged, failed };

struct WriteCounts {
  int written = 0;
  int unchanged = 0;
  int failed = 0;
};

// True for a plain relative path inside the data folder: not empty, not absolute, no "..", no
// "." parts and no empty parts. The tables are ours, but a slip in one must not write elsewhere.
bool is_safe_relative_path(std::string_view path);

std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path);

class OutputDir {
 public:
  explicit OutputDir(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // nullopt for an unsafe relative path.
  std::optional<std::filesystem::path> resolve(std::string_view relative) const;

  WriteOutcome write(std::string_view relative, std::span<const std::uint8_t> bytes);
  WriteOutcome write(std::string_view relative, std::string_view text);
  // Current bytes of an output, if it exists.
  std::optional<std::vector<std::uint8_t>> read(std::string_view relative) const;

  // An output found up to date without being made again (see RecipeCache).
  void note_unchanged() { ++unchanged_; }
  void note_failed() { ++failed_; }

  WriteCounts counts() const;

 private:
  std::filesystem::path root_;
  std::atomic<int> written_{0};
  std::atomic<int> unchanged_{0};
  std::atomic<int> failed_{0};
};

}  // namespace wk::assetgen
