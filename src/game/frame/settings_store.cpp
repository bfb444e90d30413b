#include "game/frame/settings_store.h"

#include <cstdint>

#include "game/frame/settings_table.h"
#include "platform/log.h"

namespace wk::game {

namespace {

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool value_fits(const nlohmann::ordered_json& v, SettingKind kind) {
  switch (kind) {
    case SettingKind::integer:
      return v.is_number_integer();
    case SettingKind::language:
      return v.is_string() && valid_language_code(v.get_ref<const std::string&>());
  }
  return false;
}

int number_or(const nlohmann::ordered_json& map, std::string_view key, int fallback) {
  auto it = map.find(key);
  if (it == map.end() || !it->is_number_integer()) return fallback;
  const auto v = it->get<std::int64_t>();
  return v < INT32_MIN || v > INT32_MAX ? fallback : static_cast<int>(v);
}

// Whether arrays and objects nest deeper than `limit` anywhere in the JSON text. The map is
// copied and written out by code that recurses once a level, so a file nested a million levels
// deep would overflow the stack at every start; the game's own keys are all at the top level.
bool nested_deeper_than(std::string_view text, int limit) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;  // the escaped character cannot end the text
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

constexpr int k_max_nesting = 64;

// The stored map, or an empty one. An unreadable file is kept aside first.
nlohmann::ordered_json load_map(Storage& storage) {
  auto text = storage.read_text(settings_file);
  if (!text) return nlohmann::ordered_json::object();
  auto parsed = nested_deeper_than(*text, k_max_nesting)
                    ? nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded)
                    : nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!parsed.is_discarded() && parsed.is_object()) return parsed;
  log(LogLevel::warning, "settings: ", settings_file, " cannot be read; keeping it as ",
      settings_bad_copy, " and starting from defaults");
  if (!storage.write_text(settings_bad_copy, *text)) {
    log(LogLevel::warning, "settings: could not keep the unreadable file aside");
  }
  return nlohmann::ordered_json::object();
}

}  // namespace

bool valid_language_code(std::string_view code) {
  return code.size() == 2 && is_letter(code[0]) && is_letter(code[1]);
}

bool save_settings(const Globals& g, Storage& storage) {
  if (storage.write_text(settings_file, g.setting.dump(2) + "\n")) return true;
  log(LogLevel::warning, "settings: ", settings_file, " could not be written");
  return false;
}

void get_setting(Globals& g, Storage& storage) {
  g.setting = load_map(storage);
  for (const SettingSpec& row : setting_keys) {
    auto it = g.setting.find(row.key);
    if (it != g.setting.end() && value_fits(*it, row.kind)) continue;
    if (it != g.setting.end()) {
      log(LogLevel::warning, "settings: \"", row.key, "\" holds ", it->dump(),
          ", which the game cannot use; using its default");
    }
    if (row.kind == SettingKind::language) {
      g.setting[std::string(row.key)] = std::string(default_language);
    } else {
      g.setting[std::string(row.key)] = row.default_number;
    }
  }
  g.music = number_or(g.setting, "music", 1);
  g.sound = number_or(g.setting, "sound", 1);
  g.current_mod = g.setting["lang"].get<std::string>();
  g.curr_house = number_or(g.setting, "curr_house", 0);
  g.curr_stage = number_or(g.setting, "curr_stage", 0);
  const int run = number_or(g.setting, "run", 0);
  g.run_count = run < INT32_MAX ? run + 1 : run;
  g.setting["run"] = g.run_count;
  save_settings(g, storage);
}

void set_setting(Globals& g, Storage& storage) {
  g.setting["sound"] = g.sound;
  g.setting["music"] = g.music;
  g.setting["lang"] = g.current_mod;
  save_settings(g, storage);
}

}  // namespace wk::game
