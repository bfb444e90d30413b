/*
 * Renders tones sample by sample and sums them into one buffer. add_tone does the work,
 * multiplying level, envelope and waveform; render_effect calls it for each tone, and render_loop
 * wraps that result onto a fixed length. Sums are not limited here, so overlapping tones can
 * exceed 1.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wk::assetgen {

namespace {
// 0 -> 0, 1 -> 1 with zero slope at both ends.
float smooth(float t) {
  return 0.5f - 0.5f * std::cos(std::clamp(t, 0.0f, 1.0f) * std::numbers::pi_v<float>);
}

float envelope_at(const Envelope& e, float length, float t) {
  const float attack = std::max(e.attack, k_min_edge_seconds);
  const float release = std::max(e.release, k_min_edge_seconds);
  auto held = [&](float time) {
    if (time < attack) return smooth(time / attack);
    const float d = std::max(e.decay, k_min_edge_seconds);
    // With decay 0.1 and sustain 0.7, halfway through the decay the level is 1 - 0.3 * 0.5 = 0.85.
    return 1 - (1 - e.sustain) * smooth((time - attack) / d);
  };
  if (t < 0) return 0.0f;
  if (t < length) return held(t);
  // Fades from the level actually reached, so a tone that ends during its attack does not jump.
  return held(length) * (1 - smooth((t - length) / release));
}

float wave_at(Wave w, float phase) {  // phase in cycles
  const float p = phase - std::floor(phase);
  if (w == Wave::sine) return std::sin(p * 2 * std::numbers::pi_v<float>);
  // A triangle that starts at 0 like the sine: 1 at a quarter cycle, 0 at half, -1 at three
  // quarters.
  return p < 0.25f ? 4 * p : p < 0.75f ? 2 - 4 * p : 4 * p - 4;
}
}  // namespace

float note_frequency(int midi_note) {
  // Twelve notes double the frequency, so 81 gives 880 Hz.
  return 440.0f * std::pow(2.0f, (midi_note - 69) / 12.0f);
}

float tone_end(const Tone& tone) {
  // Uses the same minimum release as envelope_at, so the buffer reaches to the end of the fade.
  return tone.start + tone.length + std::max(tone.envelope.release, k_min_edge_seconds);
}

void add_tone(Sound& sound, const Tone& tone) {
  const auto rate = static_cast<float>(sound.sample_rate);
  const auto first = static_cast<size_t>(std::max(0.0f, tone.start) * rate);
  const auto last = static_cast<size_t>(std::ceil(tone_end(tone) * rate));
  if (sound.samples.size() < last) sound.samples.resize(last, 0.0f);
  const float f0 = tone.frequency;
  const float f1 = tone.frequency_end > 0 ? tone.frequency_end : tone.frequency;
  double phase = 0;
  for (size_t i = first; i < last; ++i) {
    const float t = static_cast<float>(i) / rate - tone.start;
    const float glide = std::clamp(t / std::max(tone.length, 1e-3f), 0.0f, 1.0f);
    // Glide in pitch space, so a falling tone sounds even rather than dropping at the end.
    const float f = f0 * std::pow(f1 / f0, smooth(glide));
    // Summing the steps keeps the wave continuous while the frequency changes; computing phase as
    // f * t would not. Halfway from 880 to 440 Hz, f is about 622.
    phase += f / rate;
    sound.samples[i] += tone.level * envelope_at(tone.envelope, tone.length, t) *
                        wave_at(tone.wave, static_cast<float>(phase));
  }
}

Sound render_effect(std::span<const Tone> tones, int sample_rate) {
  Sound sound;
  sound.sample_rate = sample_rate;
  for (const Tone& t : tones) add_tone(sound, t);
  return sound;
}

Sound render_loop(std::span<const Tone> tones, float loop_seconds, int sample_rate) {
  Sound ringing = render_effect(tones, sample_rate);
  Sound loop;
  loop.sample_rate = sample_rate;
  loop.samples.assign(static_cast<size_t>(std::lround(loop_seconds * sample_rate)), 0.0f);
  // Also keeps the modulo below from dividing by zero.
  if (loop.samples.empty()) return loop;
  for (size_t i = 0; i < ringing.samples.size(); ++i)
    loop.samples[i % loop.samples.size()] += ringing.samples[i];
  return loop;
}

}  // namespace wk::assetgen
