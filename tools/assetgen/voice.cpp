#include "voice.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include "levels.h"
#include "ogg_encoder.h"
#include "platform/log.h"
#include "process.h"

namespace wk::assetgen {

namespace {
constexpr std::string_view k_voice_recipe = "espeak-ng-4";
constexpr std::string_view k_natural_recipe = "festival-4";
constexpr OggSettings k_voice_ogg{4, k_sample_rate};
// Breaks shorter than this are the closures inside and between words, not pauses.
constexpr float k_pause_found_seconds = 0.1f;

// Festival is told the voice by name inside a Scheme expression: only plain names get there.
bool plain_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string number(double value) {
  std::string s = std::to_string(value);
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

void remove_quietly(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

// text2wave -eval (voice_<name>) at the voice's pace, reading the text from `text_file`.
// Festival's own exit code says little (it goes on after a Scheme error), so its error output
// decides as well.
ProcessResult run_festival(const NaturalVoice& voice, const std::filesystem::path& text_file,
                           const std::filesystem::path& wav) {
  const std::string select = "(voice_" + std::string(voice.festival_voice) + ")";
  // The HTS engine takes its speed from its parameters; other voices follow Duration_Stretch.
  // Phrases break where the text has a comma or a full stop and nowhere else: a small listener
  // gets a breath at every comma, and no sentence is cut in two where the text runs on.
  const std::string pace =
      "(begin (Parameter.set 'Duration_Stretch " + number(1 / voice.speed) +
      ") (if (boundp 'hts_engine_params) (set! hts_engine_params (append hts_engine_params "
      "(list (list \"-r\" " +
      number(voice.speed) +
      "))))) (Parameter.set 'Phrase_Method 'cart_tree) (set! phrase_cart_tree '("
      "(lisp_token_end_punc in (\"?\" \".\" \":\" \"!\")) ((BB)) "
      "((lisp_token_end_punc in (\",\" \";\")) ((B)) ((n.name is 0) ((BB)) ((NB)))))))";
  ProcessResult run = run_process(
      {"text2wave", "-eval", select, "-eval", pace, text_file.string(), "-o", wav.string()});
  if (run.ok() && (run.error_output.find("SIOD ERROR") != std::string::npos ||
                   run.error_output.find("no rule matches") != std::string::npos)) {
    run.exit_code = 1;
  }
  return run;
}

}  // namespace

std::optional<VoiceLanguage> find_voice_language(std::string_view code) {
  for (const VoiceLanguage& v : voice_languages) {
    if (v.code == code) return v;
  }
  return std::nullopt;
}

std::optional<NaturalVoice> find_natural_voice(std::string_view code) {
  for (const NaturalVoice& v : natural_voices) {
    if (v.code == code) return v;
  }
  return std::nullopt;
}

const SpeakerStyle& style_of(Speaker who) {
  for (const SpeakerStyle& s : speaker_styles) {
    if (s.who == who) return s;
  }
  return speaker_styles.front();
}

std::vector<std::string> speaker_effects(const SpeakerStyle& style) {
  // Headroom first, so the shelf never clips; the line's loudness is set afterwards. The rate
  // stays the voice's own: the encoder's resampling keeps the files smaller than sox's.
  std::vector<std::string> effects{"gain", "-6"};
  if (style.sox_cents != 0) {
    effects.push_back("pitch");
    effects.push_back(std::to_string(style.sox_cents));
  }
  if (!style.sox_shelf.empty() && style.shelf_db != 0) {
    effects.push_back(std::string(style.sox_shelf));
    effects.push_back(std::to_string(style.shelf_db));
  }
  return effects;
}

std::string natural_recipe(const NaturalVoice& voice, Speaker who) {
  return std::string(k_natural_recipe) + '\n' + std::string(voice.festival_voice) + '\n' +
         number(voice.speed) + '\n' + number(voice.pause_seconds) + '\n' + speaker_recipe(who);
}

bool natural_voice_ready(const NaturalVoice& voice, std::string& why) {
  static std::mutex mutex;
  static std::map<std::string, std::string, std::less<>> tried;  // voice → why not ("" = ready)
  std::scoped_lock lock(mutex);
  if (auto it = tried.find(voice.festival_voice); it != tried.end()) {
    why = it->second;
    return why.empty();
  }
  std::string problem;
  if (!plain_name(voice.festival_voice) || !(voice.speed > 0.3 && voice.speed < 3)) {
    problem = "the voice's row is not usable";
  } else if (!run_process({"sox", "--version"}).ok()) {
    problem = "sox is not installed";
  } else {
    TempFolder probe;
    const auto text = probe.path() / "probe.txt";
    const auto wav = probe.path() / "probe.wav";
    std::ofstream(text) << "Hello.\n";
    const ProcessResult run = run_festival(voice, text, wav);
    const auto bytes = read_file_bytes(wav);
    const auto sound = bytes ? parse_wav(*bytes) : std::nullopt;
    if (!run.started) {
      problem = "text2wave is not installed";
    } else if (!run.ok() || !sound || sound->samples.empty()) {
      problem = "the voice is not installed or does not speak";
      const auto line_end = run.error_output.find('\n');
      if (!run.error_output.empty())
        problem += ": " + run.error_output.substr(0, std::min<size_t>(line_end, 200));
    }
  }
  if (!problem.empty()) {
    log(LogLevel::warning, "assetgen: Festival cannot speak with ", voice.festival_voice, " (",
        problem, "); the '", voice.code, "' lines are spoken by espeak-ng instead");
  }
  tried[std::string(voice.festival_voice)] = problem;
  why = problem;
  return problem.empty();
}

std::optional<Sound> shape_speaker(TempFolder& scratch, const std::filesystem::path& wav,
                                   Speaker who, std::string& why) {
  const auto shaped = scratch.unique_file(".wav");
  // No dither (-D): its noise would fill the silences between words, which the encoder then
  // spends bytes on, and it would differ on every run; the same line comes out as the same bytes.
  std::vector<std::string> sox{"sox", "-D", wav.string(), "-b", "16", shaped.string()};
  for (std::string& e : speaker_effects(style_of(who))) sox.push_back(std::move(e));
  const ProcessResult shaping = run_process(sox);
  const auto bytes = read_file_bytes(shaped);
  remove_quietly(shaped);
  if (!shaping.ok() || !bytes) {
    why = "sox failed (exit " + std::to_string(shaping.exit_code) + "): " + shaping.error_output;
    return std::nullopt;
  }
  auto sound = parse_wav(*bytes);
  if (!sound || sound->samples.empty()) {
    why = "no usable sound came out";
    return std::nullopt;
  }
  return sound;
}

std::string speaker_recipe(Speaker who) {
  std::string recipe;
  for (const std::string& e : speaker_effects(style_of(who))) recipe += ' ' + e;
  return recipe;
}

std::optional<Sound> speak_natural(TempFolder& scratch, const NaturalVoice& voice, Speaker who,
                                   std::string_view text, std::string& why) {
  if (!plain_name(voice.festival_voice)) {
    why = "unusable voice name";
    return std::nullopt;
  }
  // The text goes in a file of its own: Festival reads it as text to say, never as a command.
  const auto text_file = scratch.unique_file(".txt");
  const auto raw = scratch.unique_file(".wav");
  {
    std::ofstream out(text_file, std::ios::binary);
    out << text << '\n';
    if (!out) {
      why = "cannot write " + text_file.string();
      return std::nullopt;
    }
  }
  const ProcessResult festival = run_festival(voice, text_file, raw);
  remove_quietly(text_file);
  if (!festival.ok()) {
    remove_quietly(raw);
    why = "text2wave failed (exit " + std::to_string(festival.exit_code) +
          "): " + festival.error_output;
    return std::nullopt;
  }
  auto sound = shape_speaker(scratch, raw, who, why);
  remove_quietly(raw);
  if (!sound) return std::nullopt;
  lengthen_pauses(*sound, k_pause_found_seconds, voice.pause_seconds);
  return sound;
}

NaturalOutcome write_natural_line(BuildContext& build, std::string_view path,
                                  std::string_view language, std::string_view text, Speaker who,
                                  const OggSettings& ogg) {
  const auto voice = find_natural_voice(language);
  std::string why;
  if (!voice || !natural_voice_ready(*voice, why)) return NaturalOutcome::no_natural_voice;
  const std::string recipe =
      ogg_recipe(path, natural_recipe(*voice, who) + '\n' + std::string(text), ogg);
  if (build.recipes.up_to_date(build.out, path, recipe)) return NaturalOutcome::unchanged;
  auto sound = speak_natural(build.scratch, *voice, who, text, why);
  if (!sound) {
    log(LogLevel::error, "assetgen: voice ", path, ": ", why);
    return NaturalOutcome::failed;
  }
  normalise_loudness(*sound, k_voice_loudness_dbfs, k_effect_peak_dbfs);
  fade_ends(*sound);
  return encode_wav_to_ogg(build, path, wav_bytes(*sound), recipe, ogg) ? NaturalOutcome::written
                                                                        : NaturalOutcome::failed;
}

bool write_voice_line(BuildContext& build, const VoiceLine& line) {
  auto fail = [&](const std::string& why) {
    log(LogLevel::error, "assetgen: voice ", line.path, ": ", why);
    build.out.note_failed();
    return false;
  };
  const auto voice = find_voice_language(line.language);
  if (!voice) return fail("no voice for language '" + std::string(line.language) + "'");
  if (std::all_of(line.text.begin(), line.text.end(), [](char c) { return c == ' '; })) {
    return fail("empty text");
  }
  if (line.text.find('\0') != std::string_view::npos) return fail("text holds a NUL byte");

  switch (
      write_natural_line(build, line.path, line.language, line.text, line.speaker, k_voice_ogg)) {
    case NaturalOutcome::unchanged:
      build.out.note_unchanged();
      return true;
    case NaturalOutcome::written:
      return true;
    case NaturalOutcome::failed:
      build.out.note_failed();
      return false;
    case NaturalOutcome::no_natural_voice:
      break;
  }

  const std::string speed = std::to_string(voice->words_per_minute);
  const std::string pitch = std::to_string(voice->pitch);
  const std::string inputs = std::string(k_voice_recipe) + '\n' + std::string(voice->espeak_voice) +
                             '\n' + speed + '\n' + pitch + '\n' + speaker_recipe(line.speaker) +
                             '\n' + std::string(line.text);
  const std::string recipe = ogg_recipe(line.path, inputs, k_voice_ogg);
  if (build.recipes.up_to_date(build.out, line.path, recipe)) {
    build.out.note_unchanged();
    return true;
  }

  const auto wav_path = build.scratch.unique_file(".wav");
  // "--" ends the options: a line that starts with "-" is still only something to say.
  const ProcessResult run =
      run_process({"espeak-ng", "-v", std::string(voice->espeak_voice), "-s", speed, "-p", pitch,
                   "-w", wav_path.string(), "--", std::string(line.text)});
  if (!run.ok()) {
    remove_quietly(wav_path);
    return fail("espeak-ng failed (exit " + std::to_string(run.exit_code) +
                "): " + run.error_output);
  }
  std::string why;
  auto sound = shape_speaker(build.scratch, wav_path, line.speaker, why);
  remove_quietly(wav_path);
  if (!sound) return fail("espeak-ng's line: " + why);
  normalise_loudness(*sound, k_voice_loudness_dbfs, k_effect_peak_dbfs);
  fade_ends(*sound);
  return encode_wav_to_ogg(build, line.path, wav_bytes(*sound), recipe, k_voice_ogg);
}

}  // namespace wk::assetgen
