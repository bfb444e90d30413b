#include "content/music_loops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/loudness_meter.h"
#include "content/noise_burst.h"
#include "synth.h"

namespace wk::assetgen {

namespace {

using game::SoundCharacter;

struct Note {
  float beat;  // within the bar
  int pitch;   // MIDI, 72 is C5
  float beats;
};

struct Bar {
  int root;  // MIDI of the chord's root in the bass octave (48 is C3)
  bool minor;
  std::vector<Note> melody;
};

// The menu: a slow lullaby, I vi IV V three times; its last bar (V) leads back to the first.
const std::vector<Bar>& menu_bars() {
  static const std::vector<Bar> bars{
      {48, false, {{0, 76, 1}, {1, 79, 1}, {2, 81, 2}}},
      {45, true, {{0, 79, 1}, {1, 76, 1}, {2, 72, 2}}},
      {41, false, {{0, 74, 1}, {1, 76, 1}, {2, 77, 1}, {3, 81, 1}}},
      {43, false, {{0, 79, 3}}},
      {48, false, {{0, 76, 1}, {1, 79, 1}, {2, 84, 2}}},
      {45, true, {{0, 81, 1}, {1, 79, 1}, {2, 76, 2}}},
      {50, true, {{0, 77, 1}, {1, 76, 1}, {2, 74, 1}, {3, 77, 1}}},
      {43, false, {{0, 74, 2}, {2, 71, 2}}},
      {41, false, {{0, 72, 1}, {1, 77, 1}, {2, 81, 2}}},
      {48, false, {{0, 79, 1}, {1, 76, 1}, {2, 72, 2}}},
      {41, false, {{0, 74, 1}, {1, 77, 1}, {2, 81, 1}, {3, 77, 1}}},
      {43, false, {{0, 79, 2}, {2, 74, 2}}},
  };
  return bars;
}

// The workshop: a bouncy tune in eighths, I V vi IV, with a ii V turnaround at the end.
const std::vector<Bar>& workshop_bars() {
  static const std::vector<Bar> bars{
      {48,
       false,
       {{0, 72, .5f}, {.5f, 76, .5f}, {1, 79, 1}, {2, 76, .5f}, {2.5f, 79, .5f}, {3, 84, 1}}},
      {43, false, {{0, 83, 1}, {1, 79, 1}, {2, 74, 1}, {3, 79, 1}}},
      {45, true, {{0, 81, .5f}, {.5f, 79, .5f}, {1, 76, 1}, {2, 72, 1}, {3, 76, 1}}},
      {41, false, {{0, 77, 1.5f}, {1.5f, 76, .5f}, {2, 74, 2}}},
      {48, false, {{0, 72, .5f}, {.5f, 76, .5f}, {1, 79, 1}, {2, 84, 1}, {3, 79, 1}}},
      {43, false, {{0, 83, .5f}, {.5f, 84, .5f}, {1, 86, 1}, {2, 83, 1}, {3, 79, 1}}},
      {41, false, {{0, 81, 1}, {1, 77, 1}, {2, 74, 1}, {3, 77, 1}}},
      {48, false, {{0, 76, 2}, {2, 72, 2}}},
      {45, true, {{0, 76, .5f}, {.5f, 77, .5f}, {1, 79, 1}, {2, 81, 1}, {3, 79, 1}}},
      {41, false, {{0, 77, .5f}, {.5f, 76, .5f}, {1, 74, 1}, {2, 72, 1}, {3, 74, 1}}},
      {48, false, {{0, 76, 1}, {1, 79, 1}, {2, 84, 1}, {3, 79, 1}}},
      {43, false, {{0, 79, 1.5f}, {1.5f, 77, .5f}, {2, 76, .5f}, {2.5f, 74, .5f}, {3, 71, 1}}},
      {50, true, {{0, 74, 1}, {1, 77, 1}, {2, 81, 1}, {3, 77, 1}}},
      {43, false, {{0, 79, 1}, {1, 74, 1}, {2, 71, 1}, {3, 74, 1}}},
  };
  return bars;
}

std::array<int, 3> chord(const Bar& bar) {
  return {bar.root, bar.root + (bar.minor ? 3 : 4), bar.root + 7};
}

// A mallet: the note and a quiet fourth harmonic that dies at once, like wood under felt.
void add_mallet(std::vector<Tone>& tones, float at, int pitch, float seconds, float level) {
  const float f = note_frequency(pitch);
  tones.push_back(
      {.start = at,
       .length = std::max(0.05f, seconds * 0.9f),
       .frequency = f,
       .level = level,
       .envelope = {.attack = 0.008f, .decay = 0.35f, .sustain = 0.35f, .release = 0.25f}});
  tones.push_back({.start = at,
                   .length = 0.04f,
                   .frequency = f * 4,
                   .level = level * 0.08f,
                   .envelope = {.attack = 0.005f, .decay = 0.06f, .sustain = 0, .release = 0.05f}});
}

Sound render(SoundCharacter character, float seconds) {
  const bool workshop = character == SoundCharacter::music_workshop;
  const std::vector<Bar>& written = workshop ? workshop_bars() : menu_bars();
  const MusicPlan plan = plan_music(character, seconds);
  const float beat = 60.0f / plan.beats_per_minute;
  const float bar_seconds = 4 * beat;

  std::vector<Tone> tones;
  for (int b = 0; b < plan.bars; ++b) {
    // The written bars repeat as needed; the last bar played is always the written turnaround.
    const Bar& bar = written[b == plan.bars - 1 ? written.size() - 1 : b % (written.size() - 1)];
    const float at = bar_seconds * static_cast<float>(b);
    const auto triad = chord(bar);

    for (const Note& n : bar.melody)
      add_mallet(tones, at + n.beat * beat, n.pitch, n.beats * beat, workshop ? 0.9f : 1.0f);

    // A soft pad under the whole bar: the chord an octave up, rising slowly.
    for (int p : triad) {
      tones.push_back(
          {.start = at,
           .length = bar_seconds * 0.85f,
           .frequency = note_frequency(p + 12),
           .level = 0.16f,
           .envelope = {.attack = 0.35f, .decay = 0.4f, .sustain = 0.8f, .release = 0.45f}});
    }
    // Bass: root and fifth, plucked; the workshop bounces in eighths.
    const std::vector<std::pair<float, int>> bass =
        workshop ? std::vector<std::pair<float, int>>{{0, 0}, {1, 7}, {1.5f, 12},
                                                      {2, 0}, {3, 7}, {3.5f, 12}}
                 : std::vector<std::pair<float, int>>{{0, 0}, {2, 7}};
    for (const auto& [b_at, step] : bass) {
      tones.push_back(
          {.start = at + b_at * beat,
           .length = beat * (workshop ? 0.4f : 1.6f),
           .frequency = note_frequency(bar.root - 12 + step + 12),
           .level = 0.55f,
           .envelope = {.attack = 0.01f, .decay = 0.25f, .sustain = 0.45f, .release = 0.15f}});
    }
    // A quiet arpeggio of the chord: quarters for the menu, eighths for the workshop.
    const int steps = workshop ? 8 : 4;
    const std::array<int, 4> shape{0, 1, 2, 1};
    for (int s = 0; s < steps; ++s) {
      const int pitch = triad[static_cast<size_t>(shape[static_cast<size_t>(s % 4)])] + 24;
      add_mallet(tones, at + static_cast<float>(s) * 4 * beat / static_cast<float>(steps), pitch,
                 beat * 0.4f, workshop ? 0.22f : 0.2f);
    }
  }
  Sound loop = render_loop(tones, seconds);

  if (workshop) {
    // Light percussion: a shaker on the eighths and a wood block on two and four.
    const int eighths = plan.bars * 8;
    for (int e = 0; e < eighths; ++e) {
      add_noise(loop,
                {.start = static_cast<float>(e) * beat / 2,
                 .length = 0.06f,
                 .attack = 0.012f,
                 .release = 0.04f,
                 .centre = 7000,
                 .resonance = 1.5f,
                 .level = e % 2 ? 0.05f : 0.08f,
                 .seed = static_cast<std::uint32_t>(100 + e)},
                true);
    }
    std::vector<Tone> blocks;
    for (int b = 0; b < plan.bars; ++b) {
      for (int q : {1, 3}) {
        blocks.push_back(
            {.start = bar_seconds * static_cast<float>(b) + static_cast<float>(q) * beat,
             .length = 0.02f,
             .frequency = 1250,
             .frequency_end = 1050,
             .level = 0.12f,
             .envelope = {.attack = 0.005f, .decay = 0.05f, .sustain = 0, .release = 0.04f}});
      }
    }
    const Sound block_loop = render_loop(blocks, seconds);
    for (size_t i = 0; i < loop.samples.size(); ++i) loop.samples[i] += block_loop.samples[i];
  }
  return loop;
}

}  // namespace

MusicPlan plan_music(SoundCharacter character, float seconds) {
  const float target = character == SoundCharacter::music_workshop ? 104.0f : 92.0f;
  int bars = std::max(1, static_cast<int>(std::lround(seconds * target / 240.0f)));
  auto tempo = [&](int b) { return static_cast<float>(b) * 240.0f / seconds; };
  while (tempo(bars) > 110 && bars > 1) --bars;
  while (tempo(bars) < 90) ++bars;
  return {tempo(bars), bars};
}

Sound make_music_loop(SoundCharacter character, float seconds) {
  Sound loop = render(character, seconds);
  normalise_lufs(loop);
  return loop;
}

}  // namespace wk::assetgen
