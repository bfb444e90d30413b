// Every language's voice lines in one place: the asset kit speaks each pack from here, and the
// text of any line can be looked up by language code and line name.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/frame/voice_lines_table.h"
#include "game/language/interface_texts_table.h"
#include "voice_texts/voice_ar_table.h"
#include "voice_texts/voice_de_table.h"
#include "voice_texts/voice_es_table.h"
#include "voice_texts/voice_fa_table.h"
#include "voice_texts/voice_fr_table.h"
#include "voice_texts/voice_he_table.h"
#include "voice_texts/voice_hi_table.h"
#include "voice_texts/voice_id_table.h"
#include "voice_texts/voice_it_table.h"
#include "voice_texts/voice_ja_table.h"
#include "voice_texts/voice_ko_table.h"
#include "voice_texts/voice_pl_table.h"
#include "voice_texts/voice_pt_table.h"
#include "voice_texts/voice_ro_table.h"
#include "voice_texts/voice_ru_table.h"
#include "voice_texts/voice_th_table.h"
#include "voice_texts/voice_tr_table.h"
#include "voice_texts/voice_uk_table.h"
#include "voice_texts/voice_vi_table.h"
#include "voice_texts/voice_zh_table.h"

namespace wk::game {

struct LanguageVoiceLines {
  std::string_view code;
  std::span<const VoiceLineSpec> lines;  // same names and order as the English voice_lines
};

// The languages that come as packs; English is part of the installation and not listed here.
inline constexpr std::array<LanguageVoiceLines, 20> pack_voice_lines{{
    {"ru", voice_lines_ru}, {"ar", voice_lines_ar}, {"de", voice_lines_de}, {"es", voice_lines_es},
    {"fa", voice_lines_fa}, {"fr", voice_lines_fr}, {"he", voice_lines_he}, {"hi", voice_lines_hi},
    {"id", voice_lines_id}, {"it", voice_lines_it}, {"ja", voice_lines_ja}, {"ko", voice_lines_ko},
    {"pl", voice_lines_pl}, {"pt", voice_lines_pt}, {"ro", voice_lines_ro}, {"th", voice_lines_th},
    {"tr", voice_lines_tr}, {"uk", voice_lines_uk}, {"vi", voice_lines_vi}, {"zh", voice_lines_zh},
}};

// The lines of `code` ("en" included); empty for a language without voice lines.
constexpr std::span<const VoiceLineSpec> voice_lines_of(std::string_view code) {
  if (code == "en") return voice_lines;
  for (const LanguageVoiceLines& language : pack_voice_lines) {
    if (language.code == code) return language.lines;
  }
  return {};
}

// What line `name` says in `code`; empty when the language or the line is unknown.
constexpr std::string_view voice_text(std::string_view code, std::string_view name) {
  for (const VoiceLineSpec& line : voice_lines_of(code)) {
    if (line.name == name) return line.text;
  }
  return {};
}

// Every language but English comes as a pack, and every pack says each English line by the same
// name and in the same order: a forgotten language or line fails to compile.
constexpr bool every_language_says_every_line() {
  for (std::string_view code : language_codes) {
    const std::span<const VoiceLineSpec> lines = voice_lines_of(code);
    if (lines.size() != voice_lines.size()) return false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].name != voice_lines[i].name || lines[i].text.empty()) return false;
    }
  }
  return pack_voice_lines.size() + 1 == language_codes.size();
}
static_assert(every_language_says_every_line(), "every language needs each voice line");

}  // namespace wk::game
