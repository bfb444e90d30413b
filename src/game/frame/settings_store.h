// The settings store: one key-value map, loaded at start-up, kept in memory, written whole to
// "setting.json" (readable JSON) through atomic writes, so a kill at any moment leaves either the
// old or the new file.
//
// Reading is forgiving but never destructive: a key the game uses that holds the wrong kind of
// value is treated as missing and gets its default; every other key is kept exactly as stored;
// a file that cannot be read at all is kept aside as "setting.json.bad" before defaults are
// written over it.
#pragma once

#include <optional>
#include <string_view>

#include "game/base/globals.h"
#include "platform/storage.h"

namespace wk::game {

// Loads the map, fills in missing keys, copies the game's values out, counts this start and
// writes the map back.
void get_setting(Globals& g, Storage& storage);

// Stores the current sound, music and language and writes the whole map.
void set_setting(Globals& g, Storage& storage);

// Writes the map as it is (the menu sets "intro_enable" itself, then calls this).
bool save_settings(const Globals& g, Storage& storage);

// The JSON text of a settings file as the map, keys in the order written; nullopt for text that
// is not JSON or nests deeper than the settings ever do. Takes time in proportion to the text.
std::optional<nlohmann::ordered_json> parse_settings_text(std::string_view text);

// Whether `code` is a usable language code: two ASCII letters, or "XX".
bool valid_language_code(std::string_view code);

}  // namespace wk::game
