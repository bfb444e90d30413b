// Remembers, for each slow output (an encoded sound, a spoken line), the fingerprint of the recipe
// that made it and of the bytes it produced. When both still match, the encoder is not run again,
// which keeps a routine run of the kit to a fraction of a second.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace wk::assetgen {

class OutputDir;

class RecipeCache {
 public:
  // Reads the record file if there is one; a missing or broken file just means an empty record.
  explicit RecipeCache(std::string record_name);

  void load(const OutputDir& out);
  // Writes the record through `out` (unchanged records are not rewritten).
  bool save(OutputDir& out) const;

  // True when `output` was made from `recipe` and the file there still holds what was made.
  bool up_to_date(const OutputDir& out, std::string_view output, std::string_view recipe) const;
  void remember(std::string_view output, std::string_view recipe, std::string_view content_hash);

  const std::string& record_name() const { return record_name_; }

 private:
  struct Entry {
    std::string recipe;
    std::string content;
  };
  std::string record_name_;
  mutable std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace wk::assetgen
