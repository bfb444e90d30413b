#include "voice.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "levels.h"
#include "ogg_encoder.h"
#include "platform/log.h"
#include "process.h"

namespace wk::assetgen {

namespace {
constexpr std::string_view k_voice_recipe = "espeak-ng-1";
constexpr OggSettings k_voice_ogg{4, k_sample_rate};
}  // namespace

std::optional<VoiceLanguage> find_voice_language(std::string_view code) {
  for (const VoiceLanguage& v : voice_languages) {
    if (v.code == code) return v;
  }
  return std::nullopt;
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

  const std::string speed = std::to_string(voice->words_per_minute);
  const std::string pitch = std::to_string(voice->pitch);
  const std::string inputs = std::string(k_voice_recipe) + '\n' + std::string(voice->espeak_voice) +
                             '\n' + speed + '\n' + pitch + '\n' + std::string(line.text);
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
  const auto wav = read_file_bytes(wav_path);
  std::error_code ec;
  std::filesystem::remove(wav_path, ec);
  if (!run.ok() || !wav)
    return fail("espeak-ng failed (exit " + std::to_string(run.exit_code) +
                "): " + run.error_output);
  auto sound = parse_wav(*wav);
  if (!sound || sound->samples.empty()) return fail("espeak-ng gave no usable sound");
  normalise_loudness(*sound, k_voice_loudness_dbfs, k_effect_peak_dbfs);
  fade_ends(*sound);
  return encode_wav_to_ogg(build, line.path, wav_bytes(*sound), recipe, k_voice_ogg);
}

}  // namespace wk::assetgen
