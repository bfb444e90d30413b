// The synth and the voice: soft edges, the -3 dBFS peak, seamless loops, speech that is only ever
// speech.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "content/engine_test_assets.h"
#include "content/voice_speakers.h"
#include "game/frame/voice_lines_table.h"
#include "game/menu/menu_table.h"
#include "levels.h"
#include "output_dir.h"
#include "platform/ogg_info.h"
#include "process.h"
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

// The pitch a listener hears: the median over voiced 40 ms frames of the autocorrelation's
// strongest period between 60 and 400 Hz.
double median_pitch_hz(const Sound& s) {
  const size_t frame = static_cast<size_t>(s.sample_rate * 0.04);
  const size_t shortest = static_cast<size_t>(s.sample_rate / 400);
  const size_t longest = static_cast<size_t>(s.sample_rate / 60);
  float peak = 0;
  for (float v : s.samples) peak = std::max(peak, std::abs(v));
  std::vector<double> pitches;
  for (size_t start = 0; start + frame + longest < s.samples.size(); start += frame) {
    double energy = 0;
    for (size_t i = start; i < start + frame; ++i) energy += s.samples[i] * s.samples[i];
    if (std::sqrt(energy / frame) < peak * 0.1) continue;
    double best = 0;
    size_t best_lag = 0;
    for (size_t lag = shortest; lag <= longest; ++lag) {
      double sum = 0;
      for (size_t i = start; i < start + frame; ++i) sum += s.samples[i] * s.samples[i + lag];
      if (sum > best) best = sum, best_lag = lag;
    }
    if (best_lag && best > 0.5 * energy) pitches.push_back(double(s.sample_rate) / best_lag);
  }
  if (pitches.empty()) return 0;
  std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
  return pitches[pitches.size() / 2];
}

Sound tone_and_quiet(const std::vector<std::pair<bool, double>>& parts) {
  Sound s;
  for (const auto& [tone, seconds] : parts) {
    const size_t n = static_cast<size_t>(seconds * s.sample_rate);
    for (size_t i = 0; i < n; ++i)
      s.samples.push_back(tone ? 0.5f * std::sin(2 * 3.14159f * 200 * i / s.sample_rate) : 0.0f);
  }
  return s;
}

TEST(Pauses, BreaksBetweenWordsGrowShortClosuresAndTheEndsStay) {
  // quiet start, a word, a comma's break, a word, a closure inside a word, a word, quiet end
  Sound s = tone_and_quiet({{false, 0.2},
                            {true, 0.4},
                            {false, 0.15},
                            {true, 0.3},
                            {false, 0.04},
                            {true, 0.3},
                            {false, 0.5}});
  const double before = s.seconds();
  EXPECT_EQ(lengthen_pauses(s, 0.1f, 0.35f), 1);
  EXPECT_NEAR(s.seconds() - before, 0.2, 0.011);
  // The quiet start is untouched: the first word still begins 0.2 s in.
  const auto first =
      std::find_if(s.samples.begin(), s.samples.end(), [](float v) { return std::abs(v) > 0.01f; });
  EXPECT_NEAR(double(first - s.samples.begin()) / s.sample_rate, 0.2, 0.001);
  // A break already long enough stays as it is.
  Sound long_break = tone_and_quiet({{true, 0.3}, {false, 0.5}, {true, 0.3}});
  EXPECT_EQ(lengthen_pauses(long_break, 0.1f, 0.35f), 0);
  EXPECT_NEAR(long_break.seconds(), 1.1, 0.001);
  Sound silence = tone_and_quiet({{false, 1.0}});
  EXPECT_EQ(lengthen_pauses(silence, 0.1f, 0.35f), 0);
}

// From the game's tables: the fairy's hints are hers, the master keeps what he says himself.
TEST(Speakers, EachLineHasTheCharacterWhoSaysIt) {
  const std::array<std::pair<std::string_view, Speaker>, 9> cases{{
      {game::intro_line, Speaker::fairy},
      {game::door_hint_line, Speaker::fairy},
      {"toys_car_1", Speaker::fairy},  // a detail's hint
      {"game_8_mg2_decorate_repeat", Speaker::fairy},
      {"game_8_mg2_pattern_pulling_new", Speaker::master},  // his line, repeated by her
      {"toys_robot_enter", Speaker::master},
      {"game_8_mg1_task3", Speaker::master},
      {"inspiration_yes_4", Speaker::master},
      {"greetings_3", Speaker::master},
  }};
  for (const auto& [line, who] : cases) EXPECT_EQ(speaker_of(line), who) << line;
  int fairy = 0;
  for (const game::VoiceLineSpec& line : game::voice_lines)
    fairy += speaker_of(line.name) == Speaker::fairy;
  for (std::string_view hint : fairy_hint_lines) {
    EXPECT_TRUE(std::any_of(game::voice_lines.begin(), game::voice_lines.end(),
                            [&](const auto& l) { return l.name == hint; }))
        << hint << " is no voice line";
  }
  EXPECT_GT(fairy, 20);
}

TEST(NaturalVoices, RowsNameLanguagesWithAnEspeakFallback) {
  for (const NaturalVoice& v : natural_voices) {
    EXPECT_TRUE(find_voice_language(v.code).has_value()) << v.code;
    EXPECT_GT(v.speed, 0.6) << v.code;
    EXPECT_LE(v.speed, 1.0) << v.code << ": never faster than the voice's own pace";
  }
  EXPECT_NE(natural_recipe(natural_voices[0], Speaker::master),
            natural_recipe(natural_voices[0], Speaker::fairy));
}

TEST(NaturalVoices, AMissingVoiceIsLoggedOnceAndReportedNotReady) {
  const NaturalVoice missing{"en", "no_such_voice_here", 0.8, 0.3f};
  std::string why;
  EXPECT_FALSE(natural_voice_ready(missing, why));
  EXPECT_FALSE(why.empty());
  const NaturalVoice unsafe{"en", "x) (system \"touch /tmp/x\")", 0.8, 0.3f};
  EXPECT_FALSE(natural_voice_ready(unsafe, why));
  EXPECT_NE(why.find("not usable"), std::string::npos) << why;
}

TEST_F(Voice, TheMasterAndTheFairyAreTwoSpeakersAndEachLineIsSpokenOnce) {
  const NaturalVoice english = natural_voices[0];
  std::string why;
  ASSERT_TRUE(natural_voice_ready(english, why)) << why;
  const std::string_view text = "Look, a little car! Let's build it, together.";
  const auto master = speak_natural(scratch, english, Speaker::master, text, why);
  const auto fairy = speak_natural(scratch, english, Speaker::fairy, text, why);
  ASSERT_TRUE(master && fairy) << why;
  // The same line comes out the same every time (builds are reproducible).
  const auto again = speak_natural(scratch, english, Speaker::master, text, why);
  ASSERT_TRUE(again) << why;
  EXPECT_TRUE(again->samples == master->samples);
  const double low = median_pitch_hz(*master);
  const double high = median_pitch_hz(*fairy);
  // He is lower than the voice's own range, she stays in it, at least three semitones apart.
  EXPECT_GT(low, 80);
  EXPECT_LT(low, 150);
  EXPECT_GT(high, 160);
  EXPECT_GT(high / low, std::pow(2.0, 3 / 12.0)) << low << " Hz against " << high << " Hz";
  // Each speaks at the same child's pace: neither takes much longer than the other.
  EXPECT_NEAR(master->seconds() / fairy->seconds(), 1.0, 0.1);

  ASSERT_TRUE(write_voice_line(build, {"en/car.ogg", "en", text, Speaker::master}));
  ASSERT_TRUE(write_voice_line(build, {"en/car.ogg", "en", text, Speaker::master}));
  EXPECT_EQ(out.counts().written, 1);
  EXPECT_EQ(out.counts().unchanged, 1);
  // Another speaker (or text) is another recipe: the line is spoken again.
  ASSERT_TRUE(write_voice_line(build, {"en/car.ogg", "en", text, Speaker::fairy}));
  EXPECT_EQ(out.counts().written, 2);
}

// Without Festival on the machine the kit says so once and English is spoken by espeak-ng.
TEST(VoiceFallback, WithoutFestivalEspeakNgSpeaksAndTheRunSucceeds) {
  TempFolder folder;
  const std::filesystem::path bin = folder.path() / "bin";
  std::filesystem::create_directories(bin);
  std::stringstream path_list(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin");
  for (std::string dir; std::getline(path_list, dir, ':');) {
    for (const char* tool : {"espeak-ng", "oggenc", "sox"}) {
      const std::filesystem::path found = std::filesystem::path(dir) / tool;
      std::error_code ec;
      if (std::filesystem::exists(found) && !std::filesystem::exists(bin / tool))
        std::filesystem::create_symlink(found, bin / tool, ec);
    }
  }
  const std::filesystem::path data = folder.path() / "data";
  const ProcessResult run =
      run_process({"/usr/bin/env", "PATH=" + bin.string(), WORKSHOP_ASSETGEN_PATH, "--out",
                   data.string(), "--only", "voices", "--jobs", "4"});
  EXPECT_TRUE(run.ok()) << run.error_output;
  const std::string said = "spoken by espeak-ng instead";
  const auto first = run.error_output.find(said);
  EXPECT_NE(first, std::string::npos) << run.error_output;
  EXPECT_EQ(run.error_output.find(said, first + 1), std::string::npos) << "said more than once";
  for (const game::VoiceLineSpec& line : game::voice_lines) {
    const auto bytes = read_file_bytes(data / "en" / (std::string(line.name) + ".ogg"));
    ASSERT_TRUE(bytes && read_ogg_info(*bytes)) << line.name;
  }
}

TEST(VoiceLanguages, EveryCodeIsUnique) {
  for (size_t i = 0; i < voice_languages.size(); ++i) {
    for (size_t j = i + 1; j < voice_languages.size(); ++j)
      EXPECT_NE(voice_languages[i].code, voice_languages[j].code);
  }
}

}  // namespace
}  // namespace wk::assetgen
