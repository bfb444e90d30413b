// Voice lines: espeak-ng speaks a line slowly with a friendly voice for its language, the result
// is brought to the common voice loudness and encoded to .ogg.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "build_context.h"

namespace wk::assetgen {

struct VoiceLanguage {
  std::string_view code;          // the game's language code, also the voice folder's name
  std::string_view espeak_voice;  // voice plus a soft variant
  int words_per_minute;           // well below espeak-ng's 175: pre-school listeners
  int pitch;                      // 0-99, 50 is espeak-ng's default
};

// Add a language here and every voice line of that language can be spoken.
inline constexpr std::array<VoiceLanguage, 10> voice_languages{{
    {"en", "en-gb+Annie", 125, 58},
    {"de", "de+Annie", 120, 58},
    {"fr", "fr-fr+Annie", 125, 58},
    {"es", "es+Annie", 125, 58},
    {"it", "it+Annie", 125, 58},
    {"pt", "pt+Annie", 120, 58},
    {"nl", "nl+Annie", 120, 58},
    {"pl", "pl+Annie", 120, 58},
    {"ru", "ru+Annie", 115, 58},
    {"tr", "tr+Annie", 120, 58},
}};

std::optional<VoiceLanguage> find_voice_language(std::string_view code);

struct VoiceLine {
  std::string_view path;      // e.g. "en/test_hello.ogg"
  std::string_view language;  // a code from voice_languages
  std::string_view text;      // spoken as written; never read as options or markup
};

// False with one error line for an unknown language, empty text or a failed tool.
bool write_voice_line(BuildContext& build, const VoiceLine& line);

}  // namespace wk::assetgen
