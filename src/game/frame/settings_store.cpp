#include "game/frame/settings_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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

constexpr int k_max_nesting = 64;

// Builds the map from the text in one pass, in the order its keys are written. Each object keeps
// an index of its keys, so a file with a hundred thousand keys reads as fast as its bytes allow
// (the map itself would look every key up among all those before it). A key written twice keeps
// its first place and its last value, as the map would. Arrays and objects nested deeper than
// k_max_nesting fail the parse: the map is copied and written out by code that recurses once a
// level, and the game's own keys are all at the top level.
class SettingsBuilder {
 public:
  using Json = nlohmann::ordered_json;

  bool null() { return place(Json(nullptr)); }
  bool boolean(bool v) { return place(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return place(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return place(Json(v)); }
  bool number_float(Json::number_float_t v, const Json::string_t&) { return place(Json(v)); }
  bool string(Json::string_t& v) { return place(Json(std::move(v))); }
  bool binary(Json::binary_t& v) { return place(Json::binary(std::move(v))); }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(Json::string_t& name) {
    Level& level = stack_.back();
    auto& object = level.value->get_ref<Json::object_t&>();
    auto [it, fresh] = level.keys.try_emplace(name, object.size());
    if (fresh) static_cast<Json::object_t::Container&>(object).emplace_back(name, nullptr);
    level.pending = &(object.begin() + static_cast<std::ptrdiff_t>(it->second))->second;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  Json result;

 private:
  struct Level {
    Json* value;
    std::unordered_map<std::string, std::size_t> keys;
    Json* pending = nullptr;  // the place of the key just read
  };

  // Where the next value goes: the root, the key just read, or the end of an array. Values
  // already placed never move while something inside them is being read.
  Json* place_ref(Json&& v) {
    if (stack_.empty()) {
      result = std::move(v);
      return &result;
    }
    Level& level = stack_.back();
    if (level.value->is_object()) {
      *level.pending = std::move(v);
      return level.pending;
    }
    auto& array = level.value->get_ref<Json::array_t&>();
    array.push_back(std::move(v));
    return &array.back();
  }
  bool place(Json&& v) {
    place_ref(std::move(v));
    return true;
  }
  bool open(Json&& container) {
    if (static_cast<int>(stack_.size()) >= k_max_nesting) return false;
    Json* at = place_ref(std::move(container));
    stack_.push_back({at, {}, nullptr});
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }

  std::vector<Level> stack_;
};

}  // namespace

std::optional<nlohmann::ordered_json> parse_settings_text(std::string_view text) {
  SettingsBuilder builder;
  if (!nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
  return std::move(builder.result);
}

namespace {

// The stored map, or an empty one. An unreadable file is kept aside first.
nlohmann::ordered_json load_map(Storage& storage) {
  auto text = storage.read_text(settings_file);
  if (!text) {
    // There but refused (too large, not a plain file): kept aside whole, never written over.
    if (storage.exists(settings_file)) {
      log(LogLevel::warning, "settings: ", settings_file, " cannot be read; keeping it as ",
          settings_bad_copy, " and starting from defaults");
      storage.remove(settings_bad_copy);
      if (!storage.rename(settings_file, settings_bad_copy))
        log(LogLevel::warning, "settings: could not keep the unreadable file aside");
    }
    return nlohmann::ordered_json::object();
  }
  std::optional<nlohmann::ordered_json> parsed = parse_settings_text(*text);
  if (parsed && parsed->is_object()) return std::move(*parsed);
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
  // Compact, so that what is written is never larger than what was read.
  std::string text = g.setting.dump() + "\n";
  if (text.size() > k_private_file_limit) {
    // Keys the game does not know made the map too large to be read back: the game's own stay.
    nlohmann::ordered_json own = nlohmann::ordered_json::object();
    for (const SettingSpec& row : setting_keys)
      if (auto it = g.setting.find(row.key); it != g.setting.end()) own[std::string(row.key)] = *it;
    log(LogLevel::warning, "settings: the map would hold ", text.size(),
        " bytes, more than can be read back; only the game's own keys are written");
    text = own.dump() + "\n";
  }
  if (storage.write_text(settings_file, text)) return true;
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
