// Voice lines: a natural voice (Festival) where the language has one in the table below, else
// espeak-ng slowly with a friendly voice for its language; the result is brought to the common
// voice loudness and encoded to .ogg.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "build_context.h"
#include "ogg_encoder.h"
#include "wav.h"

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

// Who says a line. With one voice for a language, the two characters are told apart by pitch
// and timbre (speaker_styles).
enum class Speaker { master, fairy };

// A language spoken by Festival. Moving a language to a better voice is one row here; a language
// without a row, or whose voice is not installed, is spoken by espeak-ng.
struct NaturalVoice {
  std::string_view code;            // the game's language code
  std::string_view festival_voice;  // Festival's voice name (its voice_<name> function)
  // The synthesiser's speed (1 is its own): below 1 for the small listeners, who follow speech
  // a little slower than grown-ups' pace.
  double speed;
  // Every break the voice makes at a comma or a full stop lasts at least this long.
  float pause_seconds;
};

// English: Festival's HTS voice is understood by a speech recogniser about four times as well as
// espeak-ng's (tests/assetgen/voice_listener.py). Debian's Festival voices for the other languages
// of the game stay out for now: the Hindi one does not load (its phone set file is missing), the
// Italian diphone voices drop every accented letter, and the Russian one speaks every line but
// there is no Russian recogniser here to show it is better understood than espeak-ng.
inline constexpr std::array<NaturalVoice, 1> natural_voices{{
    {"en", "cmu_us_slt_arctic_hts", 0.78, 0.35f},
}};

std::optional<NaturalVoice> find_natural_voice(std::string_view code);

// How a character sounds, in the natural voice and in espeak-ng's alike: sox's pitch shift
// (`sox_cents`), which moves the timbre with the pitch (a lower one sounds like a bigger speaker,
// not a slowed tape), and a gentle shelf (`sox_shelf` "bass" or "treble" by `shelf_db`) for warmth
// or brightness.
struct SpeakerStyle {
  Speaker who;
  int sox_cents;
  std::string_view sox_shelf;
  int shelf_db;
};

// The master: four semitones below the voice, deeper and warmer. The fairy: the voice's own
// light timbre, a little brighter. Raising the voice instead (even by one semitone) made the
// recogniser miss far more words, and lowering him further than this too.
inline constexpr std::array<SpeakerStyle, 2> speaker_styles{{
    {Speaker::master, -400, "bass", 3},
    {Speaker::fairy, 0, "treble", 2},
}};

const SpeakerStyle& style_of(Speaker who);

// The sox effects that make a line `who`'s.
std::vector<std::string> speaker_effects(const SpeakerStyle& style);

// Runs `wav` through the speaker's sox effects: the line as `who` says it, at its own rate.
std::optional<Sound> shape_speaker(TempFolder& scratch, const std::filesystem::path& wav,
                                   Speaker who, std::string& why);
// The speaker's effects as recipe text.
std::string speaker_recipe(Speaker who);

// Whether Festival can speak with `voice` here (text2wave, sox and the voice installed); tried
// once per voice and run, the answer kept. `why` says what is missing when it cannot.
bool natural_voice_ready(const NaturalVoice& voice, std::string& why);

// Festival speaks `text` as `who` at the voice's pace; nullopt with `why` on any failure.
std::optional<Sound> speak_natural(TempFolder& scratch, const NaturalVoice& voice, Speaker who,
                                   std::string_view text, std::string& why);

// The part of a voice line's recipe that names the natural voice and every setting it speaks
// with, so a change of any of them speaks the line again.
std::string natural_recipe(const NaturalVoice& voice, Speaker who);

enum class NaturalOutcome { no_natural_voice, unchanged, written, failed };

// Speaks `text` into `path` (through the recipe record, encoded with `ogg`) with the natural voice
// of `language` when it has one that is ready here. no_natural_voice tells the caller to speak it
// with espeak-ng; a failure has been logged.
NaturalOutcome write_natural_line(BuildContext& build, std::string_view path,
                                  std::string_view language, std::string_view text, Speaker who,
                                  const OggSettings& ogg);

struct VoiceLine {
  std::string_view path;      // e.g. "en/test_hello.ogg"
  std::string_view language;  // a code from voice_languages
  std::string_view text;      // spoken as written; never read as options or markup
  Speaker speaker = Speaker::master;
};

// False with one error line for an unknown language, empty text or a failed tool.
bool write_voice_line(BuildContext& build, const VoiceLine& line);

}  // namespace wk::assetgen
