// Soft synthesised sound: sine and triangle tones with smooth envelopes, mixed into a Sound. Used
// for the effects and the music loops; nothing here can make a click or a hard edge, because
// every tone rises and falls along raised-cosine curves of at least k_min_edge_seconds.
#pragma once

#include <span>

#include "wav.h"

namespace wk::assetgen {

inline constexpr float k_min_edge_seconds = 0.005f;

enum class Wave { sine, triangle };

struct Envelope {
  float attack = 0.01f;   // rise to full level
  float decay = 0.1f;     // fall to the sustain level
  float sustain = 0.7f;   // level held until the tone's end
  float release = 0.15f;  // fall to silence after the tone's end
};

struct Tone {
  float start = 0;          // seconds
  float length = 0.2f;      // seconds until the release begins
  float frequency = 440;    // Hz at the start
  float frequency_end = 0;  // Hz at the end of the length (0: no glide)
  Wave wave = Wave::sine;
  float level = 1;  // relative; the mix is normalised afterwards
  Envelope envelope;
};

float note_frequency(int midi_note);  // 69 is A4 = 440 Hz

// Seconds until the tone is silent.
float tone_end(const Tone& tone);

// Adds a tone into `sound` (which grows to hold it).
void add_tone(Sound& sound, const Tone& tone);

// An effect: all tones, cut where the last one falls silent.
Sound render_effect(std::span<const Tone> tones, int sample_rate = k_sample_rate);

// A music loop exactly `loop_seconds` long: what rings past the end is folded back onto the
// start, so the loop plays seamlessly when repeated.
Sound render_loop(std::span<const Tone> tones, float loop_seconds, int sample_rate = k_sample_rate);

}  // namespace wk::assetgen
