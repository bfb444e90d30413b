// The start-up, navigation and sound content: every table sound and voice line as a real Ogg
// Vorbis file, the curtain that really covers the widest and tallest view when closed and clears
// it when open, the splash track the start screen waits for, and loudness that means what it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <string>

#include "content/curtain.h"
#include "content/effect_sounds.h"
#include "content/loudness_meter.h"
#include "content/music_loops.h"
#include "content/sound_assets.h"
#include "content/voice_assets.h"
#include "game/base/sound_service.h"
#include "game/base/sound_table.h"
#include "game/frame/navigation_table.h"
#include "game/frame/start_table.h"
#include "game/frame/voice_lines_table.h"
#include "kit_run.h"
#include "levels.h"
#include "platform/ogg_info.h"

namespace wk::assetgen {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// One real run of the kit for the groups made here, shared by the tests that read its files.
class FrameContent : public KitRun<FrameContent> {
 protected:
  static void SetUpTestSuite() { run_kit({"sounds", "voices", "frame"}); }
};

TEST_F(FrameContent, EveryTableSoundIsAMonoOggOfItsTableLength) {
  for (const game::SoundSpec& entry : game::sound_table) {
    const auto info = read_ogg_info(bytes(sound_file(entry)));
    ASSERT_TRUE(info.has_value()) << entry.name;
    EXPECT_EQ(info->channels, 1) << entry.name;
    EXPECT_EQ(info->sample_rate, 44100) << entry.name;
    EXPECT_NEAR(info->seconds, entry.seconds, 0.01) << entry.name;
    if (game::SoundService::is_music(entry.name)) {
      EXPECT_GE(info->seconds, 30) << entry.name;
    }
  }
}

TEST_F(FrameContent, EveryVoiceLineIsSpokenIntoItsOwnFile) {
  for (const game::VoiceLineSpec& line : game::voice_lines) {
    const auto info = read_ogg_info(bytes(voice_file("en", line)));
    ASSERT_TRUE(info.has_value()) << line.name;
    EXPECT_EQ(info->channels, 1) << line.name;
    // Even "Tap the box!" spoken slowly lasts well over half a second.
    EXPECT_GT(info->seconds, 0.5) << line.name;
  }
}

TEST(VoiceLines, NamesAreUniqueAndCoverEveryComposedName) {
  std::set<std::string_view> names;
  for (const game::VoiceLineSpec& line : game::voice_lines) {
    EXPECT_TRUE(names.insert(line.name).second) << "twice: " << line.name;
    EXPECT_FALSE(line.text.empty()) << line.name;
  }
  // Names the screens build at run time: a random praise, a random goodbye, the stuffed toy's
  // name, the solid toy's presentation and every assembling hint.
  std::vector<std::string> composed;
  for (int n = 1; n <= 10; ++n) composed.push_back("inspiration_yes_" + std::to_string(n));
  for (int n = 1; n <= 3; ++n) composed.push_back("goodbye_" + std::to_string(n));
  for (const char* toy :
       {"bear", "chicken", "elephant", "frog", "giraffe", "hare", "parrot", "penguin", "pig"}) {
    composed.push_back(std::string("game_8_mg2_") + toy);
  }
  for (const char* toy : {"robot", "ballerina", "car"})
    composed.push_back(std::string("toys_") + toy + "_enter");
  const std::map<std::string, int> details{
      {"robot", 6}, {"ballerina", 6}, {"car", 5}, {"train", 10}};
  const std::map<std::string, std::string> shared_hints{
      {"car_0", "frame"},     {"train_0", "frame"},           {"car_1", "car_1"},
      {"car_2", "car_1"},     {"train_1", "train_1"},         {"train_2", "train_1"},
      {"train_3", "train_1"}, {"ballerina_0", "ballerina_0"}, {"ballerina_1", "ballerina_0"},
      {"robot_3", "robot_3"}, {"robot_4", "robot_3"}};
  for (const auto& [toy, count] : details) {
    for (int k = 0; k < count; ++k) {
      const std::string detail = toy + "_" + std::to_string(k);
      const auto shared = shared_hints.find(detail);
      composed.push_back("toys_" + (shared == shared_hints.end() ? detail : shared->second));
    }
  }
  for (const std::string& name : composed) EXPECT_TRUE(names.contains(name)) << name;
}

// --- Skeleton poses, read from the export the way the game reads it ---

// The value of a translate or scale timeline at its last key (`fallback` when there is none).
std::pair<double, double> last_key(const Json& animation, const std::string& bone,
                                   const char* timeline, double fallback) {
  const auto& bones = animation.value("bones", Json::object());
  if (!bones.contains(bone) || !bones[bone].contains(timeline)) return {fallback, fallback};
  const Json& key = bones[bone][timeline].back();
  return {key.value("x", fallback), key.value("y", fallback)};
}

double first_or_last_time(const Json& animation, bool last) {
  double end = last ? -1 : 1e9;
  for (const char* part : {"bones", "slots"}) {
    if (!animation.contains(part)) continue;
    for (const auto& [owner, timelines] : animation[part].items()) {
      for (const auto& [kind, keys] : timelines.items()) {
        for (const auto& key : keys) {
          const double t = key.value("time", 0.0);
          end = last ? std::max(end, t) : std::min(end, t);
        }
      }
    }
  }
  return end;
}

struct Box {
  double x0, y0, x1, y1;
  bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Every region's box at the last key of `track` (the pose the track rests in). The bones of these
// skeletons rest unturned, which is checked on the way; only their pictures may be turned.
std::vector<Box> pose_at_end(const Json& skeleton, const std::string& track) {
  const Json& animation = skeleton["animations"][track];
  std::map<std::string, std::array<double, 4>> world;  // x, y, scale x, scale y
  for (const Json& bone : skeleton["bones"]) {
    const std::string name = bone["name"];
    EXPECT_EQ(bone.value("rotation", 0.0), 0.0) << name;
    const auto& bones = animation.value("bones", Json::object());
    if (bones.contains(name) && bones[name].contains("rotate")) {
      EXPECT_EQ(bones[name]["rotate"].back().value("value", 0.0), 0.0) << name;
    }
    const auto [tx, ty] = last_key(animation, name, "translate", 0);
    const auto [sx, sy] = last_key(animation, name, "scale", 1);
    std::array<double, 4> parent{0, 0, 1, 1};
    if (bone.contains("parent")) parent = world.at(bone["parent"]);
    world[name] = {parent[0] + parent[2] * (bone.value("x", 0.0) + tx),
                   parent[1] + parent[3] * (bone.value("y", 0.0) + ty),
                   parent[2] * bone.value("scaleX", 1.0) * sx,
                   parent[3] * bone.value("scaleY", 1.0) * sy};
  }
  std::map<std::string, std::string> slot_bone;
  for (const Json& slot : skeleton["slots"]) slot_bone[slot["name"]] = slot["bone"];
  std::vector<Box> boxes;
  for (const auto& [slot, entries] : skeleton["skins"][0]["attachments"].items()) {
    for (const auto& [name, a] : entries.items()) {
      const auto& b = world.at(slot_bone.at(slot));
      const double cx = b[0] + b[2] * a.value("x", 0.0), cy = b[1] + b[3] * a.value("y", 0.0);
      const double w = std::abs(b[2] * a.value("scaleX", 1.0) * a["width"].get<double>());
      const double h = std::abs(b[3] * a.value("scaleY", 1.0) * a["height"].get<double>());
      // A turned picture takes the box around its turned corners.
      const double turn = a.value("rotation", 0.0) * std::numbers::pi / 180;
      const double hw = (std::abs(std::cos(turn)) * w + std::abs(std::sin(turn)) * h) / 2;
      const double hh = (std::abs(std::sin(turn)) * w + std::abs(std::cos(turn)) * h) / 2;
      boxes.push_back({cx - hw, cy - hh, cx + hw, cy + hh});
    }
  }
  return boxes;
}

TEST_F(FrameContent, CurtainTracksLastTheirTableLength) {
  const Json curtain = json(game::curtain_path);
  ASSERT_TRUE(curtain.is_object());
  for (std::string_view track : {game::curtain_close, game::curtain_open}) {
    const Json& animation = curtain["animations"][std::string(track)];
    EXPECT_NEAR(first_or_last_time(animation, true), game::curtain_seconds, 1e-4) << track;
    EXPECT_EQ(first_or_last_time(animation, false), 0) << track;
  }
}

TEST_F(FrameContent, ClosedCurtainCoversTheWidestAndTallestView) {
  const Json curtain = json(game::curtain_path);
  ASSERT_TRUE(curtain.is_object());
  const std::vector<Box> closed = pose_at_end(curtain, std::string(game::curtain_close));
  ASSERT_FALSE(closed.empty());
  const double w = k_curtain_cover.x / 2, h = k_curtain_cover.y / 2;
  int uncovered = 0;
  for (double x = -w; x <= w; x += 8) {
    for (double y = -h; y <= h; y += 8) {
      uncovered += std::none_of(closed.begin(), closed.end(),
                                [&](const Box& b) { return b.contains(x, y); });
    }
  }
  EXPECT_EQ(uncovered, 0);
}

TEST_F(FrameContent, OpenCurtainLeavesTheWidestAndTallestViewClear) {
  const Json curtain = json(game::curtain_path);
  ASSERT_TRUE(curtain.is_object());
  const Box view{-k_curtain_cover.x / 2, -k_curtain_cover.y / 2, k_curtain_cover.x / 2,
                 k_curtain_cover.y / 2};
  for (const Box& piece : pose_at_end(curtain, std::string(game::curtain_open))) {
    EXPECT_FALSE(piece.overlaps(view))
        << piece.x0 << "," << piece.y0 << " " << piece.x1 << "," << piece.y1;
  }
}

TEST_F(FrameContent, SplashTrackLastsTheStartScreensWaitAndTheSignIsAbout600By400) {
  const Json splash = json(game::splash_path);
  ASSERT_TRUE(splash.is_object());
  const Json& go = splash["animations"][std::string(game::splash_track)];
  ASSERT_TRUE(go.is_object());
  EXPECT_NEAR(first_or_last_time(go, true), game::splash_seconds, 1e-4);
  // The settled pose is the whole sign with its toys, centred on the origin.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Box& b : pose_at_end(splash, std::string(game::splash_track))) {
    x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1),
    y1 = std::max(y1, b.y1);
  }
  EXPECT_GT(x1 - x0, 500);
  EXPECT_LT(x1 - x0, 700);
  EXPECT_GT(y1 - y0, 300);
  EXPECT_LT(y1 - y0, 500);
  EXPECT_LT(std::abs((x0 + x1) / 2), 40);
  EXPECT_LT(std::abs((y0 + y1) / 2), 40);
}

// --- Loudness and loops, measured before encoding ---

Sound sine(float frequency, float amplitude, float seconds) {
  Sound s;
  s.samples.resize(static_cast<size_t>(seconds * s.sample_rate));
  for (size_t i = 0; i < s.samples.size(); ++i) {
    s.samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * frequency *
                                        static_cast<float>(i) / static_cast<float>(s.sample_rate));
  }
  return s;
}

TEST(LoudnessMeter, MeasuresTheReferenceToneAndGatesSilence) {
  // The reference: a full-scale 997 Hz sine reads -3.01 LUFS; 20 dB quieter reads 20 LU less.
  EXPECT_NEAR(integrated_lufs(sine(997, 1, 5)), -3.01, 0.05);
  EXPECT_NEAR(integrated_lufs(sine(997, 0.1f, 5)), -23.01, 0.05);
  // Pauses of silence do not pull the reading down.
  Sound gapped = sine(997, 0.1f, 5);
  gapped.samples.resize(gapped.samples.size() * 2, 0.0f);
  EXPECT_NEAR(integrated_lufs(gapped), -23.01, 0.2);  // without the gate: -26
  EXPECT_FALSE(std::isfinite(integrated_lufs(Sound{})));
}

float loop_join(const Sound& s) {
  return std::abs(s.samples.front() - s.samples.back());
}
float largest_step(const Sound& s) {
  float step = 0;
  for (size_t i = 1; i < s.samples.size(); ++i)
    step = std::max(step, std::abs(s.samples[i] - s.samples[i - 1]));
  return step;
}

TEST(TableSounds, MusicIsAtMinus14LufsInTempoAndSeamless) {
  for (const game::SoundSpec& entry : game::sound_table) {
    if (entry.character != game::SoundCharacter::music_menu &&
        entry.character != game::SoundCharacter::music_workshop) {
      continue;
    }
    const Sound music = make_table_sound(entry);
    EXPECT_NEAR(music.seconds(), entry.seconds, 1e-3) << entry.name;
    EXPECT_NEAR(integrated_lufs(music), -14, 0.3) << entry.name;
    EXPECT_LE(peak_dbfs(music), -0.9f) << entry.name;
    const MusicPlan plan = plan_music(entry.character, entry.seconds);
    EXPECT_GE(plan.beats_per_minute, 90) << entry.name;
    EXPECT_LE(plan.beats_per_minute, 110) << entry.name;
    // A whole number of bars fills the loop exactly.
    EXPECT_NEAR(plan.bars * 4 * 60 / plan.beats_per_minute, entry.seconds, 1e-3) << entry.name;
    // The end flows into the start no harder than any two neighbouring samples do.
    EXPECT_LE(loop_join(music), largest_step(music)) << entry.name;
  }
}

TEST(TableSounds, EffectsPeakAtMinusThreeAndLoopsJoin) {
  for (const game::SoundSpec& entry : game::sound_table) {
    if (game::SoundService::is_music(entry.name)) continue;
    const Sound effect = make_table_sound(entry);
    EXPECT_NEAR(effect.seconds(), entry.seconds, 1e-3) << entry.name;
    EXPECT_NEAR(peak_dbfs(effect), -3, 0.05) << entry.name;
    if (loops(entry.character)) {
      EXPECT_LE(loop_join(effect), largest_step(effect)) << entry.name;
    } else {
      // One-shots start and end in silence, so they never click.
      EXPECT_LT(std::abs(effect.samples.front()), 0.01f) << entry.name;
      EXPECT_LT(std::abs(effect.samples.back()), 0.01f) << entry.name;
    }
  }
}

}  // namespace
}  // namespace wk::assetgen
