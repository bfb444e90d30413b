// The language tables: every interface text and every voice line exists in every language, is
// well-formed UTF-8, and is written in the script that language's font and voice expect.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/voice_lines_table.h"
#include "game/language/espeak_voices_table.h"
#include "game/language/interface_texts_table.h"
#include "voice_texts/voice_texts_table.h"

namespace wk::game {
namespace {

// Code points of `text`, or nothing when it is not valid UTF-8 (overlong forms, surrogates and
// values past U+10FFFF included).
std::optional<std::u32string> decode_utf8(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // The cast matters where char is signed: there a byte such as 0xD0 would be negative, compare
    // below 0x80 and pass for ASCII.
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes. C0 AF decodes to 0x2F, which is under
    // the two-byte minimum of 0x80, so it is refused as overlong.
    char32_t min = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
      return std::nullopt;
    }
    // Keeps text[i + k] below within the view. For "a\xE4\xBD" the lead sits at 1 and wants 2 more
    // bytes, and 1 + 2 reaches the size of 3.
    if (i + extra >= text.size() && extra > 0) return std::nullopt;  // cut off mid-character
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six low bits: D0 9F gives 0x10 << 6 | 0x1F = 0x41F, the letter
      // П.
      cp = (cp << 6) | (next & 0x3F);
    }
    // These can be judged only once the whole value is known: ED A0 80 comes to 0xD800, a
    // surrogate, and F4 90 80 80 to 0x110000, just past the last code point.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Arabic-Indic digits (U+0660 to U+0669) and the vowel marks from U+064B lie between the ranges,
// so they alone do not make a text right-to-left.
bool is_right_to_left_letter(char32_t cp) {
  return (cp >= 0x05D0 && cp <= 0x05EA) ||  // Hebrew letters
         (cp >= 0x0620 && cp <= 0x064A) ||  // Arabic letters
         (cp >= 0x066E && cp <= 0x06D3) ||  // Arabic extended letters (Persian پ چ ژ ک گ ی)
         (cp >= 0xFB1D && cp <= 0xFDFF) ||  // presentation forms
         (cp >= 0xFE70 && cp <= 0xFEFC);
}

// RightToLeftTextsAreWrittenRightToLeft skips every language not named here, so a new
// right-to-left language has to be added to be checked.
bool is_right_to_left_language(std::string_view code) {
  return code == "ar" || code == "fa" || code == "he";
}

// Every text a language has: its interface texts, its toast and its voice lines.
std::vector<std::string_view> all_texts_of(std::string_view code) {
  std::vector<std::string_view> texts;
  const std::size_t column = interface_text_column(code);
  for (const InterfaceText& row : interface_texts) texts.push_back(row.text[column]);
  texts.push_back(check_connection_toast[column]);
  for (const VoiceLineSpec& line : voice_lines_of(code)) texts.push_back(line.text);
  return texts;
}

// Later tests rely on decode_utf8 to refuse bad text, so its own refusals are checked here, one
// broken sequence per kind of fault. The accepted text mixes characters of one, two, three and
// four bytes.
TEST(LanguageTables, UtfCheckRefusesBrokenText) {
  EXPECT_TRUE(decode_utf8("Привет, 你好 👋"));
  for (std::string_view bad :
       {std::string_view("\x80"), std::string_view("\xC3"), std::string_view("\xC0\xAF"),
        std::string_view("\xED\xA0\x80"), std::string_view("\xF4\x90\x80\x80"),
        std::string_view("a\xE4\xBD")}) {
    EXPECT_FALSE(decode_utf8(bad)) << "accepted a broken sequence of " << bad.size() << " bytes";
  }
}

TEST(LanguageTables, EveryScreenKeyHasTextInEveryLanguage) {
  const std::set<std::string_view> screen_keys{"retry",
                                               "play_in_english",
                                               "download_another",
                                               "no_internet",
                                               "ok",
                                               "exit",
                                               "music",
                                               "sound",
                                               "other_games",
                                               "clear_shelf",
                                               "clear_shelf_ask",
                                               "settings",
                                               "privacy_policy",
                                               "terms_of_use"};
  std::set<std::string_view> keys;
  for (const InterfaceText& row : interface_texts) {
    // A set drops repeats silently, so a doubled key has to be caught at insertion; the comparison
    // with screen_keys below would not show it.
    EXPECT_TRUE(keys.insert(row.key).second) << "key listed twice: " << row.key;
    EXPECT_GT(row.size, 0) << row.key;
    EXPECT_GT(row.width, 0) << row.key;
    for (std::size_t i = 0; i < language_codes.size(); ++i) {
      EXPECT_FALSE(row.text[i].empty()) << row.key << " has no " << language_codes[i] << " text";
    }
  }
  // Equality works both ways: a key missing from the table fails, and so does a new row until its
  // key is added to screen_keys.
  EXPECT_EQ(keys, screen_keys);
  for (std::size_t i = 0; i < language_codes.size(); ++i) {
    EXPECT_FALSE(check_connection_toast[i].empty()) << language_codes[i];
  }
}

// An unknown language gets the English text, and a code shaped like a path is just another unknown
// one. An unknown key gives an empty string instead, even for a known language.
TEST(LanguageTables, LookupFallsBackToEnglish) {
  EXPECT_EQ(interface_text("exit", "de"), "Bist du sicher, dass du aufhören willst?");
  EXPECT_EQ(interface_text("ok", "ru"), "Ок");
  EXPECT_EQ(interface_text("retry", "en"), "Retry");
  EXPECT_EQ(interface_text("retry", "XX"), "Retry");
  EXPECT_EQ(interface_text("retry", "../x"), "Retry");
  EXPECT_EQ(interface_text("no_such_key", "de"), "");
}

TEST(LanguageTables, EveryPackHasEveryEnglishLineAndNoOther) {
  std::set<std::string_view> pack_codes;
  for (const LanguageVoiceLines& language : pack_voice_lines) {
    SCOPED_TRACE(std::string(language.code));
    EXPECT_TRUE(pack_codes.insert(language.code).second) << "language listed twice";
    // Stops before the loop, which indexes both lists with the same i. Equal sizes and equal names
    // at each index mean a pack can neither lack, add nor reorder a line.
    ASSERT_EQ(language.lines.size(), voice_lines.size());
    for (std::size_t i = 0; i < voice_lines.size(); ++i) {
      const VoiceLineSpec& english = voice_lines[i];
      const VoiceLineSpec& line = language.lines[i];
      EXPECT_EQ(line.name, english.name) << "line " << i;
      EXPECT_FALSE(line.text.empty()) << english.name;
      // A long line identical to the English one is an untranslated copy.
      if (english.text.size() > 12) {
        // Lines of 12 bytes or fewer may match the English; "Goodbye! Come back soon!" has 24, so
        // its translation must differ.
        EXPECT_NE(line.text, english.text) << english.name;
      }
    }
  }
  // Every interface language but English, which ships with the installation, comes as a pack.
  std::set<std::string_view> expected(language_codes.begin(), language_codes.end());
  expected.erase("en");
  EXPECT_EQ(pack_codes, expected);
}

// Unlike interface_text, voice_text has no English fallback: an unknown language gives an empty
// string just as an unknown line does.
TEST(LanguageTables, VoiceTextByLanguageAndName) {
  EXPECT_EQ(voice_text("en", "goodbye_1"), "Goodbye! Come back soon!");
  EXPECT_EQ(voice_text("de", "goodbye_1"), "Tschüss! Komm bald wieder!");
  EXPECT_EQ(voice_text("zh", "parent_corner"), "欢迎来到家长专区。");
  EXPECT_EQ(voice_text("de", "no_such_line"), "");
  EXPECT_EQ(voice_text("XX", "goodbye_1"), "");
  EXPECT_TRUE(voice_lines_of("nl").empty());
}

TEST(LanguageTables, EveryTextIsCleanUtf8) {
  for (std::string_view code : language_codes) {
    for (std::string_view text : all_texts_of(code)) {
      // The skip also keeps front() and back() below off an empty view, where they are undefined.
      if (text.empty()) continue;  // reported by the tests of each table
      const auto decoded = decode_utf8(text);
      ASSERT_TRUE(decoded) << code << ": not UTF-8: " << text;
      EXPECT_NE(text.front(), ' ') << code << ": " << text;
      EXPECT_NE(text.back(), ' ') << code << ": " << text;
      for (char32_t cp : *decoded) {
        EXPECT_FALSE(cp < 0x20 || cp == 0x7F) << code << ": control character in " << text;
      }
    }
  }
}

TEST(LanguageTables, RightToLeftTextsAreWrittenRightToLeft) {
  for (std::string_view code : language_codes) {
    if (!is_right_to_left_language(code)) continue;
    for (std::string_view text : all_texts_of(code)) {
      const auto decoded = decode_utf8(text);
      ASSERT_TRUE(decoded);
      bool has_rtl = false;
      for (char32_t cp : *decoded) has_rtl = has_rtl || is_right_to_left_letter(cp);
      // One such letter is enough, so Latin words and digits may be mixed in. An empty text has
      // none and fails here as well.
      EXPECT_TRUE(has_rtl) << code << " text without right-to-left letters: " << text;
    }
  }
}

// Faults that are easy to make and hard to hear or see: each would make one language's voice or
// text come out wrong on a device.
TEST(LanguageTables, TextsUseTheLettersTheirLanguageExpects) {
  struct Rule {
    std::string_view code;
    bool include_interface;  // false: the rule is about what espeak-ng reads aloud
    char32_t first, last;    // a forbidden range
    std::string_view why;
  };
  // is_right_to_left_letter accepts U+0643 and U+064A, so the Persian rows catch what the
  // direction test lets through. The Japanese row covers voice lines only, which leaves kanji free
  // for interface texts.
  const Rule rules[] = {
      {"ja", false, 0x4E00, 0x9FFF, "espeak-ng reads kanji as their English description"},
      {"fa", true, 0x064A, 0x064A, "Arabic yeh instead of Persian yeh"},
      {"fa", true, 0x0643, 0x0643, "Arabic kaf instead of Persian keheh"},
      {"ro", true, 0x015E, 0x015F, "s with cedilla instead of comma below"},
      {"ro", true, 0x0162, 0x0163, "t with cedilla instead of comma below"},
  };
  for (const Rule& rule : rules) {
    std::vector<std::string_view> texts;
    if (rule.include_interface) {
      texts = all_texts_of(rule.code);
    } else {
      for (const VoiceLineSpec& line : voice_lines_of(rule.code)) texts.push_back(line.text);
    }
    // Without this a code with no voice lines would leave the loop nothing to check, and the rule
    // would pass unnoticed.
    ASSERT_FALSE(texts.empty()) << rule.code;
    for (std::string_view text : texts) {
      const auto decoded = decode_utf8(text);
      ASSERT_TRUE(decoded) << rule.code << ": not UTF-8: " << text;
      for (char32_t cp : *decoded) {
        EXPECT_FALSE(cp >= rule.first && cp <= rule.last)
            << rule.code << ": " << rule.why << ": " << text;
      }
    }
  }
}

TEST(LanguageTables, EveryLanguageHasAVoiceAndAFont) {
  ASSERT_EQ(language_voices.size(), language_codes.size());
  for (std::size_t i = 0; i < language_codes.size(); ++i) {
    const LanguageVoiceAndFont& row = language_voices[i];
    // Rows pair with language_codes by position, so the equal sizes asserted above keep the index
    // in range, and a row out of order fails here.
    EXPECT_EQ(row.code, language_codes[i]);
    EXPECT_FALSE(row.espeak_voice.empty()) << row.code;
    // espeak-ng's own scale; whether each language keeps a child's pace close to English is
    // measured on the spoken files (voice_timing_test).
    EXPECT_GT(row.words_per_minute, 80) << row.code;
    EXPECT_LT(row.words_per_minute, 300) << row.code;
    EXPECT_FALSE(row.font_file.empty()) << row.code;
    EXPECT_FALSE(row.bold_font_file.empty()) << row.code;
  }
  ASSERT_TRUE(find_language_voice("zh"));
  EXPECT_EQ(find_language_voice("zh")->espeak_voice, "cmn");
  EXPECT_EQ(find_language_voice("ko")->font_face, 1);
  EXPECT_FALSE(find_language_voice("XX"));
}

}  // namespace
}  // namespace wk::game
