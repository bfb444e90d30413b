// Loudness of generated sound: the effects peak at -3 dBFS, voice lines are brought to one
// loudness so no line is much louder than another.
#pragma once

#include "wav.h"

namespace wk::assetgen {

inline constexpr float k_effect_peak_dbfs = -3.0f;
inline constexpr float k_voice_loudness_dbfs = -19.0f;  // gated RMS, roughly -16 LUFS for speech

float peak_dbfs(const Sound& sound);  // -infinity for silence
// RMS over 50 ms blocks, leaving out blocks quieter than -50 dBFS (pauses between words), so a
// line's loudness does not depend on how long its pauses are.
float gated_rms_dbfs(const Sound& sound);

void apply_gain_db(Sound& sound, float db);
// Scales so the loudest sample sits at `dbfs`. Silence stays silence.
void normalise_peak(Sound& sound, float dbfs = k_effect_peak_dbfs);
// Scales towards `target_dbfs` gated RMS, but never so far that the peak passes `peak_ceiling`.
void normalise_loudness(Sound& sound, float target_dbfs, float peak_ceiling = k_effect_peak_dbfs);
// Stretches every pause inside a line (a run of 10 ms blocks 40 dB below the line's peak, at
// least `found_seconds` long: the breaks a voice makes at commas and full stops, not the short
// closures inside words) to at least `pause_seconds`, by adding silence in its middle. Quiet at
// either end is left as it is. Returns how many pauses were lengthened.
int lengthen_pauses(Sound& sound, float found_seconds, float pause_seconds);

// Short raised-cosine fades at both ends, so a cut never clicks.
void fade_ends(Sound& sound, float seconds = 0.01f);

}  // namespace wk::assetgen
