/*
 * Turns sounds into Ogg files by running oggenc on temporary files. write_ogg makes the WAV bytes,
 * fingerprints them with the path and settings, and returns early if the recipe cache finds the
 * output up to date. Otherwise encode_wav_to_ogg runs the encoder, checks the result, writes it
 * through the output folder and remembers the recipe. A caller with its own recipe can use
 * encode_wav_to_ogg directly, after making the up-to-date check itself.
 */
#include "ogg_encoder.h"

#include <fstream>
#include <system_error>

#include "content_hash.h"
#include "platform/log.h"
#include "platform/ogg_info.h"
#include "process.h"

namespace wk::assetgen {

namespace {
// Bump when the way sounds are encoded changes, so every stored recipe is redone once.
constexpr std::string_view k_encoder_recipe = "oggenc-1";

bool write_temp(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
}  // namespace

// The path is hashed too because the stream serial is derived from it, so the same sound at two
// paths can give different bytes.
std::string ogg_recipe(std::string_view path, std::string_view inputs,
                       const OggSettings& settings) {
  return ContentHash{}
      .add(k_encoder_recipe)
      .add(path)
      .add(inputs)
      .add(std::int64_t{settings.quality})
      .add(std::int64_t{settings.resample_rate})
      .hex();
}

bool encode_wav_to_ogg(BuildContext& build, std::string_view path,
                       std::span<const std::uint8_t> wav, const std::string& recipe,
                       const OggSettings& settings) {
  // Checked first, so a bad path costs no encoder run.
  if (!build.out.resolve(path)) {
    log(LogLevel::error, "assetgen: refusing to write outside the data folder: '", path, "'");
    build.out.note_failed();
    return false;
  }
  const auto wav_path = build.scratch.unique_file(".wav");
  const auto ogg_path = build.scratch.unique_file(".ogg");
  if (!write_temp(wav_path, wav)) {
    log(LogLevel::error, "assetgen: ", path, ": cannot write ", wav_path.string());
    return false;
  }
  // A fixed stream serial (from the path) keeps the bytes identical from run to run; by default
  // oggenc picks a random one and every run would rewrite every sound.
  const auto serial = static_cast<std::uint32_t>(ContentHash{}.add(path).value() & 0x7fffffff);
  std::vector<std::string> argv{
      "oggenc", "-Q", "-q", std::to_string(settings.quality), "--serial", std::to_string(serial)};
  if (settings.resample_rate > 0) {
    argv.insert(argv.end(), {"--resample", std::to_string(settings.resample_rate)});
  }
  argv.insert(argv.end(), {"-o", ogg_path.string(), wav_path.string()});
  const ProcessResult run = run_process(argv);
  // Passing ec keeps remove from throwing; a leftover scratch file does not fail the job.
  std::error_code ec;
  std::filesystem::remove(wav_path, ec);
  const auto ogg = read_file_bytes(ogg_path);
  std::filesystem::remove(ogg_path, ec);
  // The exit status alone is not enough: the file must also be readable and parse as Ogg before it
  // may replace the output.
  if (!run.ok() || !ogg || !read_ogg_info(*ogg)) {
    log(LogLevel::error, "assetgen: ", path, ": oggenc failed (exit ", run.exit_code,
        "): ", run.error_output);
    build.out.note_failed();
    return false;
  }
  if (build.out.write(path, *ogg) == WriteOutcome::failed) return false;
  // Remembered only after the write succeeded; recorded earlier, a failed write could pass for an
  // up-to-date output next time.
  build.recipes.remember(path, recipe, hash_hex(*ogg));
  return true;
}

bool write_ogg(BuildContext& build, std::string_view path, const Sound& sound,
               const OggSettings& settings) {
  const std::vector<std::uint8_t> wav = wav_bytes(sound);
  const std::string recipe = ogg_recipe(
      path, std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()), settings);
  if (build.recipes.up_to_date(build.out, path, recipe)) {
    build.out.note_unchanged();
    return true;
  }
  return encode_wav_to_ogg(build, path, wav, recipe, settings);
}

}  // namespace wk::assetgen
