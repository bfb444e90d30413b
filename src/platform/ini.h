// Small INI files in private storage: "[section]" headers and "key=value" lines. The consent
// marker and the analytics counters are kept this way.
//
// Reading is forgiving: blank lines, ";" and "#" comments and lines that are neither a header nor
// a pair are skipped, spaces around names and values are trimmed, and a later pair wins. Saving
// writes the whole file atomically through Storage, so a crash leaves the old or the new file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage.h"

namespace wk {

class IniFile {
 public:
  static IniFile parse(std::string_view text);
  // The file's content, or an empty file when it is missing or unreadable.
  static IniFile load(const Storage& storage, std::string_view name);

  std::optional<std::string> get(std::string_view section, std::string_view key) const;
  // The value as a whole number, or `fallback` when it is missing or not a number.
  long long get_int(std::string_view section, std::string_view key, long long fallback = 0) const;
  void set(std::string_view section, std::string_view key, std::string_view value);
  void set_int(std::string_view section, std::string_view key, long long value);

  std::string serialize() const;
  bool save(Storage& storage, std::string_view name) const;

 private:
  // Names keep their order of the map; line breaks and "=" cannot enter a name (see set()).
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> sections_;
};

}  // namespace wk
