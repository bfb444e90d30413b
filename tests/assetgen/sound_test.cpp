// The synth and the voice: soft edges, the -3 dBFS peak, seamless loops, speech that is only ever
// speech.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "content/engine_test_assets.h"
#include "levels.h"
#include "output_dir.h"
#include "platform/ogg_info.h"
#include "recipe_cache.h"
#include "synth.h"
#include "temp_folder.h"
#include "voice.h"

namespace wk::assetgen {
namespace {

float largest_step(const Sound& s) {
  float step = 0;
  for (size_t i = 1; i < s.samples.size(); ++i)
    step = std::max(step, std::abs(s.samples[i] - s.samples[i - 1]));
  return step;
}

TEST(Synth, TapSoundIsSoftAndPeaksAtMinusThree) {
  const Sound tap = make_tap_sound();
  ASSERT_FALSE(tap.samples.empty());
  EXPECT_EQ(tap.sample_rate, 44100);
  EXPECT_NEAR(peak_dbfs(tap), -3.0f, 0.05f);
  EXPECT_LT(tap.seconds(), 0.5);
  // Starts and ends in silence, and no sample jumps further than a 880 Hz sine at full level can.
  EXPECT_LT(std::abs(tap.samples.front()), 1e-3f);
  EXPECT_LT(std::abs(tap.samples.back()), 1e-3f);
  EXPECT_LT(largest_step(tap), 2 * 3.1416f * 1760 / 44100);
}

TEST(Synth, EveryToneRisesSmoothlyEvenWithAZeroAttack) {
  Tone sharp;
  sharp.frequency = 2000;
  sharp.envelope.attack = 0;
  const Sound s = render_effect(std::array{sharp});
  // The first millisecond stays well below full level: no click at the start.
  float first_ms = 0;
  for (size_t i = 0; i < 44; ++i) first_ms = std::max(first_ms, std::abs(s.samples[i]));
  EXPECT_LT(first_ms, 0.2f);
}

TEST(Synth, LoopsJoinWithoutAJump) {
  // A long note that rings past the loop's end: its tail must come back at the start.
  Tone note;
  note.start = 0.8f;
  note.length = 0.4f;
  note.frequency = 330;
  note.envelope.release = 0.3f;
  const Sound loop = render_loop(std::array{note}, 1.0f);
  ASSERT_EQ(loop.samples.size(), 44100u);
  EXPECT_GT(std::abs(loop.samples[2000]), 0.01f);  // the tail, folded back
  const float join = std::abs(loop.samples.front() - loop.samples.back());
  EXPECT_LE(join, largest_step(loop) * 1.01f);
}

TEST(Levels, LoudnessNormalisingNeverPushesThePeakOverTheCeiling) {
  Sound spiky;
  spiky.samples.assign(44100, 0.01f);
  spiky.samples[100] = 0.5f;  // one loud click in a quiet line
  normalise_loudness(spiky, -19, -3);
  EXPECT_NEAR(peak_dbfs(spiky), -3.0f, 0.01f);

  Sound even;
  for (int i = 0; i < 44100; ++i) even.samples.push_back(0.05f * std::sin(i * 0.05f));
  normalise_loudness(even, -19, -3);
  EXPECT_NEAR(gated_rms_dbfs(even), -19.0f, 0.1f);
}

TEST(Levels, SilenceStaysSilence) {
  Sound quiet;
  quiet.samples.assign(1000, 0.0f);
  normalise_peak(quiet);
  normalise_loudness(quiet, -19);
  EXPECT_TRUE(
      std::all_of(quiet.samples.begin(), quiet.samples.end(), [](float v) { return v == 0; }));
}

TEST(Wav, RoundTripsThroughBytes) {
  Sound s;
  s.sample_rate = 22050;
  s.samples = {0, 0.5f, -0.5f, 1, -1};
  const auto back = parse_wav(wav_bytes(s));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->sample_rate, 22050);
  ASSERT_EQ(back->samples.size(), 5u);
  EXPECT_NEAR(back->samples[1], 0.5f, 1e-4f);
  EXPECT_NEAR(back->samples[4], -1.0f, 1e-4f);
  EXPECT_FALSE(parse_wav(std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}).has_value());
}

class Voice : public ::testing::Test {
 protected:
  TempFolder folder;
  TempFolder scratch;
  OutputDir out{folder.path()};
  RecipeCache recipes{"recipes.json"};
  BuildContext build{out, recipes, scratch};
};

TEST_F(Voice, TextIsSpokenNeverReadAsOptionsOrCommands) {
  const std::filesystem::path planted = folder.path() / "planted";
  const std::string text = "-w " + planted.string() + " ; touch " + planted.string() + " $(touch " +
                           planted.string() + ")";
  ASSERT_TRUE(write_voice_line(build, {"en/odd.ogg", "en", text}));
  const auto ogg = out.read("en/odd.ogg");
  ASSERT_TRUE(ogg.has_value());
  EXPECT_TRUE(read_ogg_info(*ogg).has_value());
  EXPECT_FALSE(std::filesystem::exists(planted));
}

TEST_F(Voice, RefusesUnknownLanguagesEmptyTextAndPathsOutsideTheFolder) {
  EXPECT_FALSE(write_voice_line(build, {"xx/a.ogg", "xx", "Hello"}));
  EXPECT_FALSE(write_voice_line(build, {"en/a.ogg", "en", "   "}));
  EXPECT_FALSE(write_voice_line(build, {"../a.ogg", "en", "Hello"}));
  EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "a.ogg"));
  EXPECT_EQ(out.counts().written, 0);
}

TEST(VoiceLanguages, EveryCodeIsUnique) {
  for (size_t i = 0; i < voice_languages.size(); ++i) {
    for (size_t j = i + 1; j < voice_languages.size(); ++j)
      EXPECT_NE(voice_languages[i].code, voice_languages[j].code);
  }
}

}  // namespace
}  // namespace wk::assetgen
