// The desktop language-pack service: answers the game's pack methods from a pack source folder
// shipped beside the data, and passes every other extension method on to the services behind it.
//
// Methods (answers are JSON texts, as the phone services give them):
//   query  "pack_list"                 -> array of pack codes, sorted
//   query  "pack_state"    {"lang"}    -> {"r":"ready"} or {"r":"not_ready"}
//   query  "pack_download" {"lang"}    -> {"r":"start"}, or {"r":<why not>}
//   request "pack_cancel"              -> the running install stops, nothing is changed
// A running install copies a slice of the archive each frame (on take_messages) and reports
// {"id":"remote_assets","status":"download","total_size","downloaded_size"}, then "complete" or
// "error".
//
// Installed packs live in the private folder under packs/<code>/. An install is staged in a
// hidden folder beside it, every file checked against the manifest's sums, and only then swapped
// in with one rename, so a crash or a bad file leaves the previous pack whole; staging left by a
// crash is removed when the service starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/extensions.h"
#include "platform/file_storage.h"
#include "platform/packs/pack_archive.h"
#include "platform/packs/sha256.h"

namespace wk {

inline constexpr std::string_view remote_assets_id = "remote_assets";

class PackExtensions final : public Extensions {
 public:
  struct Options {
    std::filesystem::path source_dir;   // where the <code>.tar and manifests are
    std::filesystem::path private_dir;  // the game's private folder
    std::uint64_t bytes_per_step = 128 * 1024;
  };

  PackExtensions(Extensions& inner, const Device& device, Options options);
  ~PackExtensions() override;
  PackExtensions(const PackExtensions&) = delete;
  PackExtensions& operator=(const PackExtensions&) = delete;

  void request(std::string_view method, const nlohmann::json& args) override;
  nlohmann::json query(std::string_view method, const nlohmann::json& args) override;
  std::vector<AsyncMessage> take_messages() override;

  std::vector<std::string> list() const;
  bool ready(std::string_view code) const;
  // The answer text of a download request; "start" when the install has begun.
  std::string start_install(std::string_view code);
  void cancel();
  bool installing() const { return install_.has_value(); }

  static std::filesystem::path installed_root(const std::filesystem::path& private_dir);

 private:
  struct Install {
    PackManifest manifest;
    std::vector<TarEntry> entries;  // in manifest order
    std::ifstream archive;
    std::filesystem::path staging;
    std::size_t file = 0;         // the file being copied
    std::uint64_t file_done = 0;  // its bytes copied so far
    std::uint64_t copied = 0;     // bytes of the whole pack
    int out_fd = -1;
    Sha256 sum;
  };

  void clean_leftovers();
  void step();
  // False (after fail()) when the install cannot go on.
  bool copy_slice(std::uint64_t budget);
  bool close_file();
  bool switch_in();
  void fail(std::string_view why);
  void drop_install();
  void emit(std::string_view status, nlohmann::json extra = nlohmann::json::object());

  Extensions& inner_;
  const Device& device_;
  Options options_;
  SingleCopyLock lock_;
  mutable std::set<std::string>
      warned_archives_;  // unusable archives, told once each  // what interrupted installs left is
                         // cleared only by the one copy
  std::optional<Install> install_;
  std::vector<AsyncMessage> pending_;
};

}  // namespace wk
