/*
 * Speaks each translated voice line into a cache folder and packs every language's lines into a
 * tar with a manifest. language_pack_jobs makes one job per language; the job runs make_pack,
 * which checks the language against the game's tables, lets three workers run speak_line, then
 * reads the spoken files back to build the archive. The packs share one cache folder, but each has
 * its own subfolder and its own recipe file, so packs made at the same time do not write over one
 * another's entries.
 */
#include "content/language_packs.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <thread>

#include "content/voice_speakers.h"
#include "game/language/espeak_voices_table.h"
#include "levels.h"
#include "ogg_encoder.h"
#include "platform/log.h"
#include "platform/packs/pack_archive.h"
#include "platform/packs/sha256.h"
#include "process.h"
#include "voice.h"
#include "voice_texts/voice_texts_table.h"

namespace wk::assetgen {

namespace fs = std::filesystem;

namespace {

// Part of the recipe of every line espeak-ng speaks, so changing this text makes all of those
// lines be spoken again. Natural lines do not receive it.
constexpr std::string_view k_pack_voice_recipe = "espeak-ng-pack-4";
constexpr OggSettings k_pack_ogg{4, k_sample_rate};
constexpr std::string_view k_voice_cache_folder = ".voices";

// Kept as text because the same strings go onto the espeak-ng command line and into the recipe.
struct PackVoice {
  std::string espeak_voice;  // voice plus the soft variant
  std::string speed;
  std::string pitch;
};

// Speaks one line into the voice cache, with the language's natural voice when it has one (as
// the line's speaker), else espeak-ng; the recipe (voice, every setting, text) decides whether
// a voice runs at all.
bool speak_line(BuildContext& cache, const PackVoice& voice, const std::string& path,
                std::string_view language, std::string_view text, Speaker who) {
  // Only logs: make_pack counts the failure in build.out, once for the whole pack however many
  // lines fail.
  auto fail = [&](const std::string& why) {
    log(LogLevel::error, "assetgen: pack voice ", path, ": ", why);
    return false;
  };
  // all_of is true for an empty range, so this catches an empty text as well as one made of
  // spaces.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; }))
    return fail("empty text");
  // The text becomes a process argument, which ends at its first NUL, so the rest would be lost.
  if (text.find('\0') != std::string_view::npos) return fail("text holds a NUL byte");
  // Only a missing natural voice leads on to espeak-ng. A natural voice that fails makes the line
  // fail, so a pack does not quietly mix the two.
  switch (write_natural_line(cache, path, language, text, who, k_pack_ogg)) {
    case NaturalOutcome::unchanged:
    case NaturalOutcome::written:
      return true;
    case NaturalOutcome::failed:
      return false;
    case NaturalOutcome::no_natural_voice:
      break;
  }
  // The newlines keep neighbouring fields apart: without them speed 15 with pitch 50 and speed 155
  // with pitch 0 would both read 1550.
  const std::string inputs = std::string(k_pack_voice_recipe) + '\n' + voice.espeak_voice + '\n' +
                             voice.speed + '\n' + voice.pitch + '\n' + speaker_recipe(who) + '\n' +
                             std::string(text);
  const std::string recipe = ogg_recipe(path, inputs, k_pack_ogg);
  if (cache.recipes.up_to_date(cache.out, path, recipe)) return true;
  // Several lines are spoken at once, in this pack and in others, so each needs a WAV name of its
  // own.
  const auto wav_path = cache.scratch.unique_file(".wav");
  // "--" ends the options: a line that starts with "-" is still only something to say.
  const ProcessResult run =
      run_process({"espeak-ng", "-v", voice.espeak_voice, "-s", voice.speed, "-p", voice.pitch,
                   "-w", wav_path.string(), "--", std::string(text)});
  std::string why;
  auto sound = run.ok() ? shape_speaker(cache.scratch, wav_path, who, why) : std::nullopt;
  std::error_code ec;
  // Removed before either result is checked, so the failing returns leave no WAV behind; the error
  // code keeps a failed removal from throwing.
  fs::remove(wav_path, ec);
  if (!run.ok()) return fail("espeak-ng failed: " + run.error_output);
  if (!sound) return fail("espeak-ng's line: " + why);
  normalise_loudness(*sound, k_voice_loudness_dbfs, k_effect_peak_dbfs);
  fade_ends(*sound);
  return encode_wav_to_ogg(cache, path, wav_bytes(*sound), recipe, k_pack_ogg);
}

bool make_pack(BuildContext& build, const game::LanguageVoiceLines& language) {
  const std::string code(language.code);
  auto fail = [&](const std::string& why) {
    log(LogLevel::error, "assetgen: pack ", code, ": ", why);
    build.out.note_failed();
    return false;
  };
  const auto voice_row = std::find_if(game::language_voices.begin(), game::language_voices.end(),
                                      [&](const auto& row) { return row.code == code; });
  if (voice_row == game::language_voices.end()) return fail("no espeak-ng voice");
  // The loop below indexes game::voice_lines with this list's positions, so the sizes must agree
  // first; it then checks that the names come in the same order.
  if (language.lines.size() != game::voice_lines.size()) return fail("lines are missing");
  const PackVoice voice{
      std::string(voice_row->espeak_voice) + "+" + std::string(game::espeak_variant),
      std::to_string(voice_row->words_per_minute), std::to_string(game::espeak_pitch)};

  const fs::path packs = packs_folder(build.out);
  OutputDir voices(packs / std::string(k_voice_cache_folder));
  RecipeCache recipes(".recipes-" + code + ".json");
  recipes.load(voices);
  // Lines use the pack's own output folder and recipes but share the build's scratch space.
  BuildContext cache{voices, recipes, build.scratch};

  std::vector<Job> lines;
  for (std::size_t i = 0; i < language.lines.size(); ++i) {
    const game::VoiceLineSpec& line = language.lines[i];
    if (line.name != game::voice_lines[i].name)
      return fail("line " + std::to_string(i) + " is not " +
                  std::string(game::voice_lines[i].name));
    const std::string path =
        code + "/" + std::string(line.name) + std::string(game::voice_line_extension);
    // cache is held by reference, so the jobs must be finished before this function returns; the
    // other values are copied into the job.
    lines.push_back({path, [&cache, voice, path, code, line] {
                       return speak_line(cache, voice, path, code, line.text,
                                         speaker_of(line.name));
                     }});
  }
  const auto failed = run_jobs(lines, 3);
  // Saved before the failures are looked at, so after a failed run the lines that did succeed need
  // not be spoken again.
  recipes.save(voices);
  if (!failed.empty()) return fail(std::to_string(failed.size()) + " lines failed");

  PackManifest manifest{code, {}};
  std::vector<std::vector<std::uint8_t>> contents;
  for (const game::VoiceLineSpec& line : language.lines) {
    const std::string name = std::string(line.name) + std::string(game::voice_line_extension);
    auto bytes = voices.read(code + "/" + name);
    if (!bytes) return fail(name + " was not spoken");
    manifest.files.push_back({name, bytes->size(), sha256_hex(*bytes)});
    contents.push_back(std::move(*bytes));
  }
  // manifest.files and contents grew together above, so index i pairs a name with its bytes.
  std::vector<TarInput> inputs;
  for (std::size_t i = 0; i < contents.size(); ++i)
    inputs.push_back({manifest.files[i].name, contents[i]});

  OutputDir out(packs);
  const std::vector<std::uint8_t> archive = write_tar(inputs);
  // The archive first: a manifest is never there without the archive it describes.
  if (out.write(code + std::string(pack_archive_suffix), archive) == WriteOutcome::failed ||
      out.write(code + std::string(pack_manifest_suffix),
                manifest_to_json(manifest).dump(1) + "\n") == WriteOutcome::failed) {
    return fail("cannot be written into " + packs.string());
  }
  build.out.note_unchanged();
  return true;
}

}  // namespace

// The ".." is folded away in the text alone, without asking the disk: build/data becomes
// build/packs.
fs::path packs_folder(const OutputDir& data) {
  return (data.root() / ".." / "packs").lexically_normal();
}

// Each job copies its language row but refers to build, which must outlive the jobs.
std::vector<Job> language_pack_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  for (const game::LanguageVoiceLines& language : game::pack_voice_lines) {
    jobs.push_back({"packs/" + std::string(language.code) + std::string(pack_archive_suffix),
                    [&build, language] { return make_pack(build, language); }});
  }
  return jobs;
}

}  // namespace wk::assetgen
