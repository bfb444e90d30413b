/*
 * Checks pack names and manifests, and reads and writes the tar archives that go with them.
 * Reading an archive walks its 512-byte headers and steps over the contents, giving offsets from
 * which a caller can copy each file later. Writing builds a whole archive in memory with the same
 * header layout, so both directions share the checksum rule. Failures come back as nullopt with a
 * short reason in the caller's error string.
 */
#include "platform/packs/pack_archive.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <unordered_set>

namespace wk {

namespace {

constexpr std::size_t k_block = 512;

bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_hex_digest(std::string_view s) {
  return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// Fills the digits from the right and pads with zeros: 0644 in a field of 8 becomes "0000644" and
// a NUL. Digits that do not fit are lost from the high end.
void put_octal(std::uint8_t* field, std::size_t width, std::uint64_t value) {
  // width - 1 digits and a NUL, as ustar wants.
  for (std::size_t i = width - 1; i-- > 0;) {
    field[i] = static_cast<std::uint8_t>('0' + (value & 7));
    value >>= 3;
  }
  field[width - 1] = 0;
}

// Skips spaces and NULs before the number and stops at the first one after it, so " 644 " reads as
// 420. A field with no digits or with another character gives nullopt.
std::optional<std::uint64_t> read_octal(const std::uint8_t* field, std::size_t width) {
  std::uint64_t value = 0;
  bool any = false;
  for (std::size_t i = 0; i < width; ++i) {
    const char c = static_cast<char>(field[i]);
    if (c == 0 || c == ' ') {
      if (any) break;
      continue;
    }
    if (c < '0' || c > '7') return std::nullopt;
    // Tested before the multiplication: at most 2^60 times 8 plus 7 still fits in 64 bits.
    if (value > (std::uint64_t{1} << 60)) return std::nullopt;
    value = value * 8 + static_cast<std::uint64_t>(c - '0');
    any = true;
  }
  if (!any) return std::nullopt;
  return value;
}

// The checksum's own eight bytes count as spaces, so the sum is the same before and after it is
// stored.
std::uint32_t header_checksum(const std::uint8_t* header) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < k_block; ++i) sum += (i >= 148 && i < 156) ? ' ' : header[i];
  return sum;
}

// A name that fills its field has no NUL, so the width must end the scan as well.
std::string field_text(const std::uint8_t* field, std::size_t width) {
  std::size_t n = 0;
  while (n < width && field[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(field), n);
}

}  // namespace

bool is_pack_code(std::string_view code) {
  return code.size() == 2 && is_ascii_letter(code[0]) && is_ascii_letter(code[1]);
}

bool is_pack_file_name(std::string_view name) {
  if (name.empty() || name.size() > 100 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return is_ascii_letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

std::uint64_t PackManifest::total_size() const {
  std::uint64_t total = 0;
  for (const PackFile& f : files) total += f.size;
  return total;
}

nlohmann::json manifest_to_json(const PackManifest& manifest) {
  nlohmann::json files = nlohmann::json::array();
  for (const PackFile& f : manifest.files)
    files.push_back({{"name", f.name}, {"size", f.size}, {"sha256", f.sha256}});
  return {{"pack", manifest.code}, {"files", files}};
}

// Stops at the first bad entry and returns no partial manifest. A value left by a failed parse is
// not an object and is refused by the first test.
std::optional<PackManifest> manifest_from_json(const nlohmann::json& json, std::string& error) {
  if (!json.is_object() || !json.contains("pack") || !json["pack"].is_string() ||
      !json.contains("files") || !json["files"].is_array()) {
    error = "not a pack manifest";
    return std::nullopt;
  }
  PackManifest manifest;
  std::unordered_set<std::string> names;
  manifest.code = json["pack"].get<std::string>();
  if (!is_pack_code(manifest.code)) {
    error = "pack name is not a language code";
    return std::nullopt;
  }
  for (const nlohmann::json& f : json["files"]) {
    // Negative and fractional sizes are not unsigned numbers, so they are refused before the
    // conversion below.
    if (!f.is_object() || !f.contains("name") || !f["name"].is_string() || !f.contains("size") ||
        !f["size"].is_number_unsigned() || !f.contains("sha256") || !f["sha256"].is_string()) {
      error = "a file entry is malformed";
      return std::nullopt;
    }
    PackFile file{f["name"].get<std::string>(), f["size"].get<std::uint64_t>(),
                  f["sha256"].get<std::string>()};
    if (!is_pack_file_name(file.name) || !is_hex_digest(file.sha256)) {
      error = "a file entry has an unsafe name or a bad sum";
      return std::nullopt;
    }
    if (!names.insert(file.name).second) {
      error = "a file is listed twice";
      return std::nullopt;
    }
    manifest.files.push_back(std::move(file));
  }
  return manifest;
}

std::optional<std::vector<TarEntry>> read_tar_index(const std::filesystem::path& archive,
                                                    std::string& error) {
  // A FIFO or a device in the pack folder would block the open below, or never end.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(archive, ec)) {
    error = "is not a regular file";
    return std::nullopt;
  }
  std::ifstream in(archive, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  in.seekg(0, std::ios::end);
  const auto file_size = static_cast<std::uint64_t>(in.tellg());
  in.seekg(0);
  std::vector<TarEntry> entries;
  std::uint64_t at = 0;
  std::uint8_t header[k_block];
  // Room for a full header also keeps data_at within file_size, so the subtraction further down
  // cannot wrap.
  while (at + k_block <= file_size) {
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(header), k_block)) break;
    if (std::all_of(header, header + k_block, [](std::uint8_t b) { return b == 0; })) {
      return entries;  // the end-of-archive blocks
    }
    const auto stored_sum = read_octal(header + 148, 8);
    if (!stored_sum || *stored_sum != header_checksum(header)) {
      error = "a header is damaged";
      return std::nullopt;
    }
    const auto size = read_octal(header + 124, 12);
    if (!size) {
      error = "a header has no size";
      return std::nullopt;
    }
    std::string name = field_text(header, 100);
    if (std::memcmp(header + 257, "ustar", 5) == 0) {
      const std::string prefix = field_text(header + 345, 155);
      if (!prefix.empty()) name = prefix + "/" + name;
    }
    const std::uint64_t data_at = at + k_block;
    // Compared with the room left instead of adding size to data_at, which could overflow for a
    // huge size.
    if (*size > file_size - data_at) {
      error = "an entry runs past the end";
      return std::nullopt;
    }
    const char type = static_cast<char>(header[156]);
    // Type '0' and the older NUL both mean a regular file. Folders, links and other entries are
    // left out, but their contents are still stepped over.
    if (type == '0' || type == 0) entries.push_back({name, data_at, *size});
    // Contents are padded to whole blocks: 700 bytes take 1024, and an empty file takes none.
    at = data_at + (*size + k_block - 1) / k_block * k_block;
  }
  error = "the archive ends without its end blocks";
  return std::nullopt;
}

std::vector<std::uint8_t> write_tar(std::span<const TarInput> files) {
  std::vector<std::uint8_t> out;
  for (const TarInput& f : files) {
    std::uint8_t header[k_block] = {};
    std::memcpy(header, f.name.data(), std::min<std::size_t>(f.name.size(), 100));
    put_octal(header + 100, 8, 0644);
    put_octal(header + 108, 8, 0);
    put_octal(header + 116, 8, 0);
    // Eleven octal digits hold sizes below 8 GiB.
    put_octal(header + 124, 12, f.bytes.size());
    put_octal(header + 136, 12, 0);
    header[156] = '0';
    // Six bytes, so the literal's NUL is copied too, followed by the version "00".
    std::memcpy(header + 257, "ustar", 6);
    std::memcpy(header + 263, "00", 2);
    // Comes after all other fields, since the sum covers them. Six digits are enough: 512 bytes of
    // 255 add up to 130560, octal 377000. The NUL lands on byte 154 and the space on 155.
    put_octal(header + 148, 7, header_checksum(header));
    header[155] = ' ';
    out.insert(out.end(), header, header + k_block);
    out.insert(out.end(), f.bytes.begin(), f.bytes.end());
    out.resize((out.size() + k_block - 1) / k_block * k_block, 0);
  }
  // Two zero blocks end the archive. With no files they are all of it, and read_tar_index gives an
  // empty list for that.
  out.resize(out.size() + 2 * k_block, 0);
  return out;
}

}  // namespace wk
