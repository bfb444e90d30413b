/*
 * Synthesises the game's effects from tones and filtered noise. make_effect_sound derives a small
 * pitch shift from the entry's name and make looks up the character's recipe, which renders its
 * tones, lays noise on them, or both. One-shot sounds are then fitted to the table's length, while
 * loops keep the length and join their recipe gave them. The peak is normalised last, so levels
 * inside a recipe matter only relative to one another.
 */
#include "content/effect_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/noise_burst.h"
#include "content_hash.h"
#include "levels.h"
#include "synth.h"

namespace wk::assetgen {

namespace {

using game::SoundCharacter;

// With no sustain the level sinks away during the decay even while the note is held, as a struck
// object does. The 6 ms attack avoids the click of an instant start.
Envelope pluck(float decay, float release = 0.08f) {
  return {.attack = 0.006f, .decay = decay, .sustain = 0, .release = release};
}

// A soft bell: the note and a quiet octave that dies away first.
void add_bell(std::vector<Tone>& tones, float start, float frequency, float decay, float level) {
  tones.push_back(
      {.start = start,
       .length = decay,
       .frequency = frequency,
       .level = level,
       .envelope = {.attack = 0.008f, .decay = decay, .sustain = 0.15f, .release = decay * 0.6f}});
  // For a decay of 0.5 s the octave is held for 0.2 s at a fifth of the note's level, so it
  // colours the strike and leaves the plain note to ring on.
  tones.push_back({.start = start,
                   .length = decay * 0.4f,
                   .frequency = frequency * 2,
                   .level = level * 0.2f,
                   .envelope = pluck(decay * 0.4f)});
}

// A short wooden knock: a falling body tone with a quiet, higher "tick" on top.
void add_knock(std::vector<Tone>& tones, float start, float frequency, float level) {
  tones.push_back({.start = start,
                   .length = 0.03f,
                   .frequency = frequency,
                   .frequency_end = frequency * 0.8f,
                   .level = level,
                   .envelope = pluck(0.07f, 0.05f)});
  // 2.3 is not a whole multiple, so the tick stands apart from the body and does not melt into it
  // as a harmonic would. For a knock at 880 Hz it sounds at 2024 Hz, while the body falls from 880
  // to 704 Hz.
  tones.push_back({.start = start,
                   .length = 0.015f,
                   .frequency = frequency * 2.3f,
                   .level = level * 0.18f,
                   .envelope = pluck(0.025f, 0.02f)});
  // A triangle wave an octave below the body gives the knock some weight.
  tones.push_back({.start = start,
                   .length = 0.04f,
                   .frequency = frequency * 0.5f,
                   .wave = Wave::triangle,
                   .level = level * 0.25f,
                   .envelope = pluck(0.06f, 0.05f)});
}

// Twelve steps double the frequency, and negative steps lower it: 880 Hz becomes about 988 Hz at
// +2 and 784 Hz at -2.
float semitones(float frequency, float steps) {
  return frequency * std::pow(2.0f, steps / 12.0f);
}

// Pads with silence or trims to exactly `seconds`, ending in a short fade.
void fit(Sound& sound, float seconds) {
  sound.samples.resize(static_cast<size_t>(std::lround(seconds * sound.sample_rate)), 0.0f);
  // The fade lasts a hundredth of a second, or half the sound if that is shorter. An empty sound
  // gets a fade of zero and is left alone.
  const size_t fade =
      std::min(sound.samples.size() / 2, static_cast<size_t>(sound.sample_rate / 100));
  for (size_t i = 0; i < fade; ++i) {
    // i counts back from the end, so the very last sample is multiplied by 0 and the gain climbs
    // smoothly towards 1 further in. This hides the click when trimming cuts through a ringing
    // tail.
    const float g =
        0.5f - 0.5f * std::cos(static_cast<float>(i) / fade * std::numbers::pi_v<float>);
    sound.samples[sound.samples.size() - 1 - i] *= g;
  }
}

Sound tones_only(const std::vector<Tone>& tones) {
  return render_effect(tones);
}

// Wordless friendly talk: vowel-like syllables (a voice of a few harmonics, loudest near a
// moving "mouth" resonance) that rise and fall like a sentence, folded into a seamless loop.
Sound murmur(float seconds) {
  // Times are in seconds of a 1.2 s sentence and are stretched later; pitches and the mouth
  // resonance are in Hz and are not.
  struct Syllable {
    float at, length, pitch, pitch_end, mouth;
  };
  const std::vector<Syllable> syllables{{0.00f, 0.16f, 190, 205, 650},
                                        {0.20f, 0.13f, 210, 200, 900},
                                        {0.36f, 0.22f, 200, 175, 520},
                                        {0.66f, 0.14f, 185, 215, 800},
                                        {0.84f, 0.18f, 215, 190, 600}};
  std::vector<Tone> tones;
  // The last syllable ends at 1.02 of the 1.2, which leaves a short pause before the loop comes
  // round. At 2.4 s starts and lengths double, but the envelope times stay as they are.
  const float stretch = seconds / 1.2f;
  for (const Syllable& s : syllables) {
    for (int h = 1; h <= 6; ++h) {
      const float f = s.pitch * static_cast<float>(h);
      const float distance = std::log2(f / s.mouth);
      // Loudness falls with the distance in octaves from the mouth resonance and with the
      // harmonic's number. In the first syllable (190 Hz, mouth 650) the third harmonic, 570 Hz,
      // gets about 0.35 and the first about 0.05. The added 0.05 keeps far harmonics from
      // vanishing.
      const float weight = std::exp(-2.5f * distance * distance) / static_cast<float>(h) + 0.05f;
      // Both ends of the glide are multiplied by h, so the harmonics keep their ratios and are
      // heard as one voice while the pitch moves.
      tones.push_back(
          {.start = s.at * stretch,
           .length = s.length * stretch,
           .frequency = f,
           .frequency_end = s.pitch_end * static_cast<float>(h),
           .level = weight,
           .envelope = {.attack = 0.04f, .decay = 0.08f, .sustain = 0.75f, .release = 0.07f}});
    }
  }
  Sound loop = render_loop(tones, seconds);
  // A breath of air under the voice keeps it soft.
  for (const Syllable& s : syllables) {
    // The breath is held slightly longer than its syllable. Its seed comes from the syllable's
    // pitch, and the five pitches differ, so the same noise is not asked for twice.
    add_noise(loop,
              {.start = s.at * stretch,
               .length = (s.length + 0.05f) * stretch,
               .attack = 0.04f,
               .release = 0.06f,
               .centre = s.mouth * 1.5f,
               .resonance = 1.5f,
               .level = 0.04f,
               .seed = static_cast<std::uint32_t>(s.pitch)},
              true);
  }
  return loop;
}

// The sewing machine: a motor hum and the needle's soft clicks, both repeating a whole number
// of times in the loop so the end meets the start exactly.
Sound sewing_machine(float seconds) {
  Sound loop;
  const auto count = static_cast<size_t>(std::lround(seconds * loop.sample_rate));
  loop.samples.assign(count, 0.0f);
  const float rate = static_cast<float>(loop.sample_rate);
  // seconds must be above zero, as it divides here. At 1.25 s, 110 Hz would make 137.5 cycles;
  // rounding to 138 gives 110.4 Hz, which ends where it began. The overtones at two and three
  // times the hum then fit as well.
  const float hum = std::round(110 * seconds) / seconds;  // whole cycles per loop
  const float wobble = std::round(4 * seconds) / seconds;
  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / rate;
    const float two_pi = 2 * std::numbers::pi_v<float>;
    // The swell moves the hum's loudness between 0.7 and 1, also in whole cycles per loop.
    const float swell = 0.85f + 0.15f * std::sin(two_pi * wobble * t);
    loop.samples[i] =
        swell * (0.22f * std::sin(two_pi * hum * t) + 0.08f * std::sin(two_pi * 2 * hum * t) +
                 0.03f * std::sin(two_pi * 3 * hum * t));
  }
  // About twelve stitches a second, rounded to a whole number and spread evenly, so the gap across
  // the loop point equals the others: 1.25 s gives 15 stitches. The minimum of one keeps the
  // division below valid.
  const int stitches = std::max(1, static_cast<int>(std::lround(12 * seconds)));
  for (int k = 0; k < stitches; ++k) {
    const float at = seconds * static_cast<float>(k) / static_cast<float>(stitches);
    add_noise(loop,
              {.start = at,
               .length = 0.035f,
               .attack = 0.004f,
               .release = 0.025f,
               .centre = 2200,
               .resonance = 2.5f,
               .level = 0.9f,
               .seed = static_cast<std::uint32_t>(k + 7)},
              true);
    // The tick is rendered on its own and mixed in by hand, so that its tail can be wrapped round
    // the loop.
    std::vector<Tone> tick{{.start = at,
                            .length = 0.01f,
                            .frequency = 700,
                            .frequency_end = 560,
                            .level = 0.25f,
                            .envelope = pluck(0.03f, 0.02f)}};
    const Sound knock = render_effect(tick);
    // Samples that run past the end go back to the beginning through the remainder, so a late
    // stitch rings on across the loop point and the loop does not grow.
    const auto first = static_cast<size_t>(at * rate);
    for (size_t i = 0; i < knock.samples.size(); ++i)
      loop.samples[(first + i) % count] += knock.samples[i];
  }
  return loop;
}

// The knock's length is fixed, so the table's length is ignored here and fit pads or trims the
// result. The unused parameter stays because the functions in the recipe table share one
// signature.
Sound make_tap(float /*seconds*/, float shift) {
  std::vector<Tone> tones;
  add_knock(tones, 0, semitones(880, shift), 1);
  return tones_only(tones);
}

Sound make_tap_soft(float /*seconds*/, float shift) {
  std::vector<Tone> tones;
  add_knock(tones, 0, semitones(560, shift), 1);
  // A faint tone an octave above the knock's 560 Hz rounds it off.
  tones.push_back({.start = 0,
                   .length = 0.05f,
                   .frequency = semitones(1120, shift),
                   .level = 0.12f,
                   .envelope = pluck(0.08f)});
  return tones_only(tones);
}

Sound make_pop(float seconds, float shift) {
  std::vector<Tone> tones;
  // A bubble: a quick upward blip, then (when there is time) a smaller, higher one.
  const float f = semitones(420, shift);
  // Unshifted, this glides from 420 to 1092 Hz.
  tones.push_back(
      {.start = 0,
       .length = 0.045f,
       .frequency = f,
       .frequency_end = f * 2.6f,
       .level = 1,
       .envelope = {.attack = 0.006f, .decay = 0.06f, .sustain = 0.2f, .release = 0.07f}});
  // The second blip starts at 0.12 s, so it needs room: a pop of exactly 0.3 s still gets only the
  // first.
  if (seconds > 0.3f) {
    tones.push_back(
        {.start = 0.12f,
         .length = 0.04f,
         .frequency = f * 1.5f,
         .frequency_end = f * 3.6f,
         .level = 0.6f,
         .envelope = {.attack = 0.006f, .decay = 0.05f, .sustain = 0.2f, .release = 0.07f}});
  }
  return tones_only(tones);
}

Sound make_sparkle(SoundCharacter character, float seconds, float shift) {
  std::vector<Tone> tones;
  // A shimmer of bells on a pentatonic run, rising or falling, over a breath of air.
  const std::vector<int> run{0, 2, 4, 7, 9, 12, 14, 16};
  // One note per 0.09 s, at least four and at most eight. Eight is also the length of run, so the
  // upper limit keeps the index in range. A sound of 0.5 s gets five notes.
  const int notes = std::clamp(static_cast<int>(seconds / 0.09f), 4, 8);
  // The bells start within the first 55% of the sound, leaving the rest for them to ring out.
  const float step = (seconds * 0.55f) / static_cast<float>(notes);
  for (int i = 0; i < notes; ++i) {
    // The falling form reads the same notes backwards: with five notes it plays 9, 7, 4, 2, 0.
    const int degree = character == SoundCharacter::sparkle_up ? run[i] : run[notes - 1 - i];
    // Later bells are struck harder, from 0.6 up to 0.92 when there are five.
    add_bell(tones, step * static_cast<float>(i), semitones(note_frequency(84), degree + shift),
             0.18f, 0.6f + 0.4f * static_cast<float>(i) / notes);
  }
  Sound s = render_effect(tones);
  const bool up = character == SoundCharacter::sparkle_up;
  // The air sweeps the same way as the bells, up from 5000 to 9000 Hz or back down.
  add_noise(s, {.start = 0,
                .length = seconds * 0.8f,
                .attack = seconds * 0.3f,
                .release = seconds * 0.4f,
                .centre = up ? 5000.0f : 9000.0f,
                .centre_end = up ? 9000.0f : 5000.0f,
                .resonance = 2,
                .level = 0.12f,
                .seed = 11});
  return s;
}

Sound make_whoosh(float seconds, float shift) {
  std::vector<Tone> tones;
  Sound s;
  // Attack and release together fill the whole length, so the noise is always swelling or fading.
  // Its centre rises to 1400 Hz midway and drops to 500, like something passing by.
  add_noise(s, {.start = 0,
                .length = seconds * 0.95f,
                .attack = seconds * 0.45f,
                .release = seconds * 0.5f,
                .centre = semitones(300, shift),
                .centre_mid = semitones(1400, shift),
                .centre_end = semitones(500, shift),
                .resonance = 0.9f,
                .level = 1,
                .seed = 3});
  // A low rumble under the sweep starts later and ends sooner, so it gives body only to the
  // middle. It does not follow the pitch shift.
  add_noise(s, {.start = seconds * 0.1f,
                .length = seconds * 0.8f,
                .attack = seconds * 0.35f,
                .release = seconds * 0.4f,
                .centre = 180,
                .centre_end = 120,
                .resonance = 0.7f,
                .filter = NoiseFilter::low_pass,
                .level = 0.6f,
                .seed = 4});
  return s;
}

Sound make_snap(float /*seconds*/, float shift) {
  std::vector<Tone> tones;
  // Two knocks close together: the detail touches, then sits.
  add_knock(tones, 0, semitones(1150, shift), 0.7f);
  // The second knock comes 45 ms later, lower and louder, so the ear takes it as the one that
  // lands.
  add_knock(tones, 0.045f, semitones(780, shift), 1);
  return tones_only(tones);
}

Sound make_splash(float seconds, float /*shift*/) {
  std::vector<Tone> tones;
  Sound s;
  // A 12 ms attack gives the slap of the water; the centre then falls from 2200 to 450 Hz as the
  // spray settles.
  add_noise(s, {.start = 0,
                .length = seconds * 0.85f,
                .attack = 0.012f,
                .release = seconds * 0.6f,
                .centre = 2200,
                .centre_end = 450,
                .resonance = 1.2f,
                .level = 1,
                .seed = 5});
  tones.push_back({.start = 0.01f,
                   .length = 0.08f,
                   .frequency = 340,
                   .frequency_end = 150,
                   .level = 0.5f,
                   .envelope = pluck(0.12f)});
  // The falling plop is added to the noise already in s, where render_effect would return a
  // separate sound.
  add_tone(s, tones.back());
  return s;
}

Sound make_thud(float seconds, float shift) {
  std::vector<Tone> tones;
  // The quick drop in pitch, 150 to 85 Hz when unshifted, is what makes this a heavy landing and
  // not a low note.
  tones.push_back({.start = 0,
                   .length = 0.06f,
                   .frequency = semitones(150, shift),
                   .frequency_end = semitones(85, shift),
                   .level = 1,
                   .envelope = pluck(0.14f, 0.1f)});
  tones.push_back({.start = 0,
                   .length = 0.03f,
                   .frequency = semitones(300, shift),
                   .frequency_end = semitones(200, shift),
                   .wave = Wave::triangle,
                   .level = 0.2f,
                   .envelope = pluck(0.06f)});
  Sound s = render_effect(tones);
  // A short low-passed puff adds the dull contact. It is held for 0.18 s at most, however long the
  // entry is.
  add_noise(s, {.start = 0,
                .length = std::min(seconds, 0.18f),
                .attack = 0.006f,
                .release = 0.12f,
                .centre = 500,
                .resonance = 0.7f,
                .filter = NoiseFilter::low_pass,
                .level = 0.35f,
                .seed = 6});
  return s;
}

Sound make_creak(float seconds, float /*shift*/) {
  std::vector<Tone> tones;
  // A cartoon lid: a wobbling glide up, soft enough to smile at.
  const std::vector<float> steps{260, 300, 285, 340, 330, 400};
  // Six pitches make five glides, which share 70% of the length: 0.14 s each for a 1 s creak.
  const float each = seconds * 0.7f / static_cast<float>(steps.size() - 1);
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    // A glide ends on the pitch where the next one begins, and its release overlaps the next one's
    // slow attack, so the joins are hidden.
    tones.push_back(
        {.start = each * static_cast<float>(i),
         .length = each,
         .frequency = steps[i],
         .frequency_end = steps[i + 1],
         .wave = Wave::triangle,
         .level = 0.5f,
         .envelope = {
             .attack = each * 0.5f, .decay = 0.05f, .sustain = 0.9f, .release = each * 0.6f}});
  }
  Sound s = render_effect(tones);
  add_noise(s, {.start = 0,
                .length = seconds * 0.8f,
                .attack = 0.05f,
                .release = seconds * 0.3f,
                .centre = 800,
                .centre_end = 1300,
                .resonance = 3,
                .level = 0.25f,
                .seed = 8});
  return s;
}

Sound make_chime(float seconds, float shift) {
  std::vector<Tone> tones;
  // A happy ding: a major chord struck as a quick arpeggio (two notes when short).
  const std::vector<int> chord{0, 4, 7, 12};
  // Below 0.6 s only the root and the major third are struck; from 0.6 s on, the fifth and the
  // octave follow, 0.07 s apart.
  const size_t notes = seconds < 0.6f ? 2 : chord.size();
  for (size_t i = 0; i < notes; ++i) {
    add_bell(tones, 0.07f * static_cast<float>(i),
             semitones(note_frequency(79), static_cast<float>(chord[i]) + shift), seconds * 0.5f,
             1);
  }
  return tones_only(tones);
}

Sound make_snip(float seconds, float /*shift*/) {
  // Two gentle snips: a bright little shear and a tiny metal ring each.
  Sound s;
  for (int k = 0; k < 2; ++k) {
    // The second snip follows 45% of the length after the first: at 0.4 s they fall at 0.02 and
    // 0.20 s. The ring comes 0.04 s into its shear.
    const float at = 0.02f + static_cast<float>(k) * seconds * 0.45f;
    add_noise(s, {.start = at,
                  .length = 0.07f,
                  .attack = 0.008f,
                  .release = 0.05f,
                  .centre = 4200,
                  .centre_end = 2800,
                  .resonance = 2.5f,
                  .level = 1,
                  .seed = static_cast<std::uint32_t>(20 + k)});
    add_tone(s, {.start = at + 0.04f,
                 .length = 0.02f,
                 .frequency = 2600,
                 .level = 0.12f,
                 .envelope = pluck(0.08f)});
  }
  return s;
}

Sound make_fluff(float seconds, float /*shift*/) {
  // Wool pushed in: a soft "fff" that swells and fades, with a little puff under it.
  Sound s;
  // The slow attack and longer release leave almost no steady part, and the falling centre dulls
  // the sound as it fades.
  add_noise(s, {.start = 0,
                .length = seconds * 0.9f,
                .attack = seconds * 0.35f,
                .release = seconds * 0.5f,
                .centre = 900,
                .centre_end = 500,
                .resonance = 0.8f,
                .level = 1,
                .seed = 9});
  add_tone(s, {.start = 0.02f,
               .length = seconds * 0.2f,
               .frequency = 180,
               .frequency_end = 140,
               .level = 0.25f,
               .envelope = {.attack = 0.05f, .decay = 0.1f, .sustain = 0.3f, .release = 0.15f}});
  return s;
}

Sound make_jingle(float /*seconds*/, float /*shift*/) {
  std::vector<Tone> tones;
  // A few rising notes and a warm landing chord: the workshop opens.
  const std::vector<std::pair<float, int>> melody{
      {0.0f, 72}, {0.16f, 76}, {0.32f, 79}, {0.48f, 84}};
  for (const auto& [at, note] : melody) add_bell(tones, at, note_frequency(note), 0.25f, 0.8f);
  // The chord's bells are quieter than the melody's because four of them sound at once. The timing
  // is fixed and they are held until 1.23 s, so fit would cut into a shorter entry.
  for (int note : {72, 76, 79, 84}) add_bell(tones, 0.68f, note_frequency(note), 0.55f, 0.45f);
  tones.push_back({.start = 0.68f,
                   .length = 0.5f,
                   .frequency = note_frequency(48),
                   .level = 0.5f,
                   .envelope = {.attack = 0.02f, .decay = 0.3f, .sustain = 0.3f, .release = 0.3f}});
  return tones_only(tones);
}

// Fits the loop to the table's signature. The shift is dropped, so the name's pitch variant has no
// effect on a murmur.
Sound make_murmur(float seconds, float /*shift*/) {
  return murmur(seconds);
}

Sound make_machine(float seconds, float /*shift*/) {
  return sewing_machine(seconds);
}

// Every effect the kit makes, by the character its table gives it (the music loops are made
// elsewhere).
struct EffectRecipe {
  SoundCharacter character;
  Sound (*make)(float seconds, float shift);
};
// The sparkles share one function that also needs the character, so lambdas supply it; they
// capture nothing and so convert to plain function pointers.
const EffectRecipe recipes[] = {
    {SoundCharacter::tap, make_tap},
    {SoundCharacter::tap_soft, make_tap_soft},
    {SoundCharacter::pop, make_pop},
    {SoundCharacter::sparkle_up,
     [](float seconds, float shift) {
       return make_sparkle(SoundCharacter::sparkle_up, seconds, shift);
     }},
    {SoundCharacter::sparkle_down,
     [](float seconds, float shift) {
       return make_sparkle(SoundCharacter::sparkle_down, seconds, shift);
     }},
    {SoundCharacter::whoosh, make_whoosh},
    {SoundCharacter::snap, make_snap},
    {SoundCharacter::splash, make_splash},
    {SoundCharacter::thud, make_thud},
    {SoundCharacter::creak, make_creak},
    {SoundCharacter::chime, make_chime},
    {SoundCharacter::snip, make_snip},
    {SoundCharacter::fluff, make_fluff},
    {SoundCharacter::jingle, make_jingle},
    {SoundCharacter::murmur, make_murmur},
    {SoundCharacter::machine, make_machine},
};

// Returns an empty sound for a character without a recipe, as the two music characters are.
Sound make(SoundCharacter character, float seconds, float shift) {
  for (const EffectRecipe& recipe : recipes)
    if (recipe.character == character) return recipe.make(seconds, shift);
  return {};
}

}  // namespace

// The music characters count as loops too, although no recipe here makes them.
bool loops(game::SoundCharacter character) {
  return character == SoundCharacter::murmur || character == SoundCharacter::machine ||
         character == SoundCharacter::music_menu || character == SoundCharacter::music_workshop;
}

Sound make_effect_sound(const game::SoundSpec& entry) {
  // Sounds that share a character differ a little in pitch, so a pop is not the same as a pop.
  const auto variant = static_cast<int>(ContentHash{}.add(entry.name).value() % 3);
  const float shift = static_cast<float>(variant - 1) * 2;
  Sound sound = make(entry.character, entry.seconds, shift);
  // A loop must not pass through fit: its closing fade would leave a dip at the loop point. The
  // recipe itself has to give the right length.
  if (loops(entry.character)) {
    normalise_peak(sound, k_effect_peak_dbfs);
    return sound;
  }
  // Fitting comes before normalising because trimming may remove the loudest moment; the other way
  // round, the peak could end below its target.
  fit(sound, entry.seconds);
  normalise_peak(sound, k_effect_peak_dbfs);
  return sound;
}

}  // namespace wk::assetgen
