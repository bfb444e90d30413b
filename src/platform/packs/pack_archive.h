// The files of a language pack as the asset kit ships them and the pack service reads them: an
// uncompressed tar archive "<code>.tar" of the pack's voice files, beside "<code>.manifest.json",
// which lists every file with its size and SHA-256 sum.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace wk {

inline constexpr std::string_view pack_archive_suffix = ".tar";
inline constexpr std::string_view pack_manifest_suffix = ".manifest.json";

// Whether `code` may name a pack folder: exactly two ASCII letters ("XX", the not-yet-chosen
// mark, passes too). Codes come from settings, listings and messages; nothing else reaches a path.
bool is_pack_code(std::string_view code);

// A file name inside a pack: letters, digits, '_', '-' and '.', not starting with '.', at most
// 100 characters (one tar name field).
bool is_pack_file_name(std::string_view name);

struct PackFile {
  std::string name;
  std::uint64_t size = 0;
  std::string sha256;  // 64 lower-case hex digits
};

struct PackManifest {
  std::string code;
  std::vector<PackFile> files;
  std::uint64_t total_size() const;
};

nlohmann::json manifest_to_json(const PackManifest& manifest);
// nullopt (with `error` set) for anything that is not a well-formed manifest of safe names.
std::optional<PackManifest> manifest_from_json(const nlohmann::json& json, std::string& error);

// One regular file inside a tar archive: where its bytes start and how many there are.
struct TarEntry {
  std::string name;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
};

// The regular files of an archive. nullopt (with `error`) on a damaged header, a bad checksum or
// an entry that runs past the end of the file.
std::optional<std::vector<TarEntry>> read_tar_index(const std::filesystem::path& archive,
                                                    std::string& error);

struct TarInput {
  std::string name;
  std::span<const std::uint8_t> bytes;
};
// A reproducible archive (no times, no owners) of plain files, in the order given.
std::vector<std::uint8_t> write_tar(std::span<const TarInput> files);

}  // namespace wk
