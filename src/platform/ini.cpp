/*
 * Keeps INI text as a sorted map of sections, each a sorted map of pairs. parse() and serialize()
 * convert between text and map, and load() and save() add the storage access. set() cleans names
 * and values before storing them, so that what serialize() writes can be split into the same lines
 * again.
 */
#include "platform/ini.h"

#include <charconv>

#include "platform/log.h"

namespace wk {

namespace {

std::string_view trim(std::string_view s) {
  // Including \r lets files with Windows line ends parse the same way.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// A name or value may not break the line structure it is written into.
std::string clean(std::string_view s, bool is_key) {
  std::string out;
  for (char c : s) {
    // Line breaks are dropped, not replaced: a value of two lines "a" and "b" becomes "ab".
    if (c == '\n' || c == '\r') continue;
    if (is_key && (c == '=' || c == '[' || c == ']')) continue;
    out += c;
  }
  std::string_view kept = trim(out);
  // A key written after ";" or "#" would read back as a comment and be lost.
  while (is_key && !kept.empty() && (kept.front() == ';' || kept.front() == '#'))
    kept = trim(kept.substr(1));
  // kept is a view into the local out, so it has to be copied before returning.
  return std::string(kept);
}

}  // namespace

IniFile IniFile::parse(std::string_view text) {
  IniFile ini;
  std::string section;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // Without a final line break end is npos, and substr then takes all that remains.
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // A header that lacks its closing bracket is skipped, and the pairs after it go on into the
      // previous section.
      if (line.back() == ']') section = std::string(trim(line.substr(1, line.size() - 2)));
      continue;
    }
    // The first "=" splits the line, so "a=b=c" gives key "a" and value "b=c". That is why clean()
    // strips "=" from names but leaves it in values.
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = trim(line.substr(0, eq));
    if (key.empty()) continue;
    ini.sections_[section][std::string(key)] = std::string(trim(line.substr(eq + 1)));
  }
  return ini;
}

IniFile IniFile::load(const Storage& storage, std::string_view name) {
  // A missing file is normal and stays silent; only one that exists but cannot be read is logged.
  if (!storage.exists(name)) return {};
  std::optional<std::string> text = storage.read_text(name);
  if (!text) {
    log(LogLevel::warning, "ini: ", name, " cannot be read; starting empty");
    return {};
  }
  return parse(*text);
}

std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const {
  auto s = sections_.find(section);
  if (s == sections_.end()) return std::nullopt;
  auto k = s->second.find(key);
  if (k == s->second.end()) return std::nullopt;
  return k->second;
}

long long IniFile::get_int(std::string_view section, std::string_view key,
                           long long fallback) const {
  std::optional<std::string> v = get(section, key);
  if (!v) return fallback;
  long long out = 0;
  auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
  // The whole value must be a number that fits: "12" gives 12, while "12px" or an overflowing
  // number gives the fallback.
  if (ec != std::errc() || ptr != v->data() + v->size()) return fallback;
  return out;
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string k = clean(key, true);
  // parse() skips pairs without a key, so a name that cleans down to nothing is not stored.
  if (k.empty()) return;
  sections_[clean(section, true)][k] = clean(value, false);
}

void IniFile::set_int(std::string_view section, std::string_view key, long long value) {
  set(section, key, std::to_string(value));
}

std::string IniFile::serialize() const {
  std::string out;
  // Pairs before any header belong to the unnamed section, which must come first.
  for (const auto& [section, pairs] : sections_) {
    if (pairs.empty()) continue;
    // The empty name sorts before all others in the map, which puts the pairs without a header
    // first.
    if (!section.empty()) out += "[" + section + "]\n";
    for (const auto& [key, value] : pairs) out += key + "=" + value + "\n";
  }
  return out;
}

bool IniFile::save(Storage& storage, std::string_view name) const {
  if (storage.write_text(name, serialize())) return true;
  log(LogLevel::warning, "ini: ", name, " could not be written");
  return false;
}

}  // namespace wk
