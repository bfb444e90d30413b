// The keys of the settings store with their defaults, in the order start-up fills them in.
#pragma once

#include <array>
#include <string_view>

namespace wk::game {

// These names are read at compile time as views of string literals, so they own no memory and stay
// valid for the whole run.
inline constexpr std::string_view settings_file = "setting.json";
inline constexpr std::string_view settings_bad_copy = "setting.json.bad";
inline constexpr std::string_view first_start_marker = "first_start.txt";
inline constexpr std::string_view no_language = "XX";

enum class SettingKind { integer, language };

struct SettingSpec {
  std::string_view key;
  SettingKind kind;
  // Only a number fits here: the "lang" entry carries 0, while the default for a language is text,
  // default_language.
  int default_number;
};

inline constexpr std::string_view default_language = no_language;

// The size is written out, so a ninth key needs it raised to compile; too large a size would add
// entries with an empty key.
inline constexpr std::array<SettingSpec, 8> setting_keys{{
    {"rate", SettingKind::integer, 0},
    {"music", SettingKind::integer, 1},
    {"sound", SettingKind::integer, 1},
    {"lang", SettingKind::language, 0},
    {"run", SettingKind::integer, 0},
    {"curr_house", SettingKind::integer, 0},
    {"curr_stage", SettingKind::integer, 0},
    {"intro_enable", SettingKind::integer, 1},
}};

}  // namespace wk::game
