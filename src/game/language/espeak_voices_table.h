// Per language: the espeak-ng voice that speaks its voice lines, and the Noto font its interface
// texts are rendered with. The asset kit speaks the packs and copies the fonts from these rows;
// the game opens the same font files from the data folder's fonts/.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/language/interface_texts_table.h"

namespace wk::game {

// Debian's font folders: fonts-noto-core installs the TrueType families, fonts-noto-cjk the one
// OpenType collection that holds Japanese, Korean and Chinese.
inline constexpr std::string_view noto_core_folder = "/usr/share/fonts/truetype/noto";
inline constexpr std::string_view noto_cjk_folder = "/usr/share/fonts/opentype/noto";

// A soft female variant over every language's voice, pitched a little up and spoken slowly:
// the listeners are three to five years old.
inline constexpr std::string_view espeak_variant = "Annie";
inline constexpr int espeak_pitch = 58;

struct LanguageVoiceAndFont {
  std::string_view code;
  std::string_view espeak_voice;  // an espeak-ng voice name, without the variant
  // Slow for small listeners, and set so that each language takes about as long as English to
  // say the same lines: espeak-ng's rate means a different pace in each voice (Mandarin at the
  // English rate takes well over twice as long), and every line has to fit the time it has.
  int words_per_minute;
  std::string_view font_folder;
  std::string_view font_file;       // plain texts
  std::string_view bold_font_file;  // the same family's bold, for titles and buttons
  int font_face;                    // face within a collection (.ttc); 0 for a single font
  // For characters the script's font lacks, from noto_core_folder: Noto Sans Hebrew has no "?",
  // so the exit question needs it. Empty where the font covers every text of its language.
  std::string_view fallback_font_file;
};

// Chinese is Mandarin ("cmn", which reads Simplified characters). Portuguese texts are written
// the Brazilian way, so the Brazilian voice speaks them. Japanese lines are written in kana
// because espeak-ng reads kanji aloud as their English description.
inline constexpr auto language_voices = std::to_array<LanguageVoiceAndFont>({
    {"ru", "ru", 115, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"en", "en-gb", 125, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"ar", "ar", 155, noto_core_folder, "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", 0,
     "NotoSans-Regular.ttf"},
    {"de", "de", 135, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"es", "es", 130, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"fa", "fa", 165, noto_core_folder, "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", 0,
     "NotoSans-Regular.ttf"},
    {"fr", "fr-fr", 125, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"he", "he", 115, noto_core_folder, "NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf", 0,
     "NotoSans-Regular.ttf"},
    {"hi", "hi", 150, noto_core_folder, "NotoSansDevanagari-Regular.ttf",
     "NotoSansDevanagari-Bold.ttf", 0, "NotoSans-Regular.ttf"},
    {"id", "id", 150, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"it", "it", 130, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"ja", "ja", 145, noto_cjk_folder, "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 0, ""},
    {"ko", "ko", 160, noto_cjk_folder, "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 1, ""},
    {"pl", "pl", 145, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"pt", "pt-br", 140, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"ro", "ro", 140, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"th", "th", 160, noto_core_folder, "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", 0,
     "NotoSans-Regular.ttf"},
    {"tr", "tr", 150, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"uk", "uk", 115, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"vi", "vi", 140, noto_core_folder, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""},
    {"zh", "cmn", 240, noto_cjk_folder, "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 2, ""},
});
static_assert(one_row_per_language(language_voices), "every language needs its row here, in order");

// The row of `code`; nothing for a language the game does not have.
constexpr std::optional<LanguageVoiceAndFont> find_language_voice(std::string_view code) {
  for (const LanguageVoiceAndFont& row : language_voices) {
    if (row.code == code) return row;
  }
  return std::nullopt;
}

}  // namespace wk::game
