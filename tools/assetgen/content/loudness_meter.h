// Programme loudness of the music loops in LUFS, measured the broadcast way (K-weighting, 400 ms
// blocks overlapping by 75 %, absolute gate at -70 LUFS, relative gate 10 LU below), so "-14 LUFS"
// means what players and stores mean by it.
#pragma once

#include "wav.h"

namespace wk::assetgen {

inline constexpr float k_music_loudness_lufs = -14.0f;
inline constexpr float k_music_peak_ceiling_dbfs = -1.0f;

// -infinity for silence or a sound shorter than one block.
float integrated_lufs(const Sound& sound);

// Brings the sound to `target_lufs`. Peaks the gain would push past `ceiling_dbfs` are rounded
// off by a gentle curve instead of being clipped, and the result is measured again and corrected,
// so the loudness lands on the target within a few hundredths of a LU.
void normalise_lufs(Sound& sound, float target_lufs = k_music_loudness_lufs,
                    float ceiling_dbfs = k_music_peak_ceiling_dbfs);

}  // namespace wk::assetgen
