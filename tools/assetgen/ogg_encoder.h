// Encodes a Sound to Ogg Vorbis with oggenc (vorbis-tools) and writes it into the data folder,
// skipping the encoder entirely when the same sound was encoded to that path before.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "build_context.h"
#include "wav.h"

namespace wk::assetgen {

struct OggSettings {
  int quality = 4;        // oggenc -q: transparent for soft synth tones and speech
  int resample_rate = 0;  // 0: keep the sound's rate
};

// False with one error line on failure.
bool write_ogg(BuildContext& build, std::string_view path, const Sound& sound,
               const OggSettings& settings = {});

// The fingerprint of everything that shapes an encoded file. Voice lines build it from the voice
// and the text, so espeak-ng does not even run when nothing changed.
std::string ogg_recipe(std::string_view path, std::string_view inputs, const OggSettings& settings);

// Encodes WAV bytes (always, no recipe check) and remembers `recipe` for the output.
bool encode_wav_to_ogg(BuildContext& build, std::string_view path,
                       std::span<const std::uint8_t> wav, const std::string& recipe,
                       const OggSettings& settings);

}  // namespace wk::assetgen
