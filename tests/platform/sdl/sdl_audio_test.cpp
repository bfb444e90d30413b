// Sound on the desktop: without a device the game keeps time silently; with one (SDL's dummy
// driver, which plays to nothing in real time) positions follow what was mixed, pausing holds
// them, and a full mixer makes the least important sound give way.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/file_storage.h"
#include "platform/sdl/sdl_audio.h"
#include "sdl_test_platform.h"
#include "support/log_capture.h"

namespace wk::testing {
namespace {

const std::string k_tone = "sounds/tone_1s.ogg";     // 1 s, stereo
const std::string k_short = "sounds/tone_half.ogg";  // 0.5 s, mono

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(k_sdl_test_data / k_tone))
      GTEST_SKIP() << "no test tones (sox missing)";
  }
  TempDir private_dir;
  FileStorage storage{k_sdl_test_data, private_dir.path()};
};

TEST_F(SdlAudioTest, WithoutADeviceSoundsStillLastTheirLength) {
  LogCapture logs;
  SdlAudio audio(storage, {.driver = "no-such-driver"});
  EXPECT_FALSE(audio.audible());
  EXPECT_EQ(logs.count(LogLevel::warning, "no sound"), 1u);

  EXPECT_NEAR(audio.duration(k_tone), 1.0, 0.01);
  EXPECT_EQ(audio.duration("sounds/missing.ogg"), 0);
  EXPECT_EQ(audio.play("sounds/missing.ogg", {}), 0u);

  const PlayId once = audio.play(k_tone, {});
  const PlayId looped = audio.play(k_short, {.loop = true});
  ASSERT_NE(once, 0u);
  for (int i = 0; i < 30; ++i) audio.advance(1.0 / 60);
  EXPECT_NEAR(audio.position(once), 0.5, 0.01);
  audio.pause_all();
  audio.advance(0.3);
  EXPECT_NEAR(audio.position(once), 0.5, 0.01);  // held while paused
  audio.resume_all();
  audio.advance(0.6);
  EXPECT_FALSE(audio.is_playing(once));
  EXPECT_EQ(audio.position(once), 0);  // ended: reads 0
  EXPECT_TRUE(audio.is_playing(looped));
  EXPECT_NEAR(audio.position(looped), 0.1, 0.01);  // 1.1 s into a 0.5 s loop
  audio.stop_all();
  EXPECT_FALSE(audio.is_playing(looped));
}

TEST_F(SdlAudioTest, OnADevicePositionsFollowTheMixerAndPauseHoldsThem) {
  SdlAudio audio(storage, {.driver = "dummy"});
  if (!audio.audible()) GTEST_SKIP() << "SDL's dummy audio driver is unavailable";
  EXPECT_NEAR(audio.duration(k_tone), 1.0, 0.01);

  const PlayId effect = audio.play(k_tone, {});
  // Music on the mixer's stream and a voice line on a channel play together.
  const PlayId music = audio.play(k_short, {.loop = true, .stream = true});
  const PlayId voice = audio.play(k_short, {.stream = true});
  ASSERT_NE(effect, 0u);
  ASSERT_NE(music, 0u);
  ASSERT_NE(voice, 0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(audio.is_playing(effect));
  EXPECT_TRUE(audio.is_playing(music));
  EXPECT_TRUE(audio.is_playing(voice));
  const double played = audio.position(effect);
  EXPECT_GT(played, 0.1);
  EXPECT_LT(played, 0.7);

  audio.pause_all();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let the mixer settle
  const double held = audio.position(effect);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_NEAR(audio.position(effect), held, 0.03);
  EXPECT_TRUE(audio.is_playing(effect));
  audio.resume_all();

  audio.set_volume(effect, 0.2f);
  audio.stop(effect);
  EXPECT_FALSE(audio.is_playing(effect));
  EXPECT_EQ(audio.position(effect), 0);
  // The voice line ends by itself (0.5 s), the music goes on.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  audio.advance(1.0 / 60);
  EXPECT_FALSE(audio.is_playing(voice));
  EXPECT_EQ(audio.position(voice), 0);
  EXPECT_TRUE(audio.is_playing(music));
  EXPECT_LT(audio.position(music), 0.5);  // wrapped around the 0.5 s loop
}

TEST_F(SdlAudioTest, OutOfSightEverySoundHoldsAndWhatTheGamePausedStaysPaused) {
  SdlAudio audio(storage, {.driver = "dummy"});
  if (!audio.audible()) GTEST_SKIP() << "SDL's dummy audio driver is unavailable";
  const PlayId effect = audio.play(k_tone, {});
  const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
  settle();
  audio.suspend(true);
  settle();
  const double held = audio.position(effect);
  settle();
  EXPECT_NEAR(audio.position(effect), held, 0.03);
  audio.suspend(false);
  settle();
  EXPECT_GT(audio.position(effect), held + 0.08);  // back in sight: it plays on

  // Paused by the game (the pause screen) before the window went: still paused on return,
  // while a sound the pause screen played after pausing is held and then goes on.
  audio.pause_all();
  const PlayId on_pause = audio.play(k_tone, {});
  settle();
  audio.suspend(true);
  settle();
  const double paused = audio.position(effect);
  const double pause_held = audio.position(on_pause);
  settle();
  EXPECT_NEAR(audio.position(on_pause), pause_held, 0.03);
  audio.suspend(false);
  settle();
  EXPECT_NEAR(audio.position(effect), paused, 0.03);
  EXPECT_GT(audio.position(on_pause), pause_held + 0.08);
  audio.resume_all();
  settle();
  EXPECT_GT(audio.position(effect), paused + 0.08);
}

TEST_F(SdlAudioTest, WhenChannelsRunOutTheLowestPriorityGivesWay) {
  SdlAudio audio(storage, {.driver = "dummy"});
  if (!audio.audible()) GTEST_SKIP() << "SDL's dummy audio driver is unavailable";
  std::vector<PlayId> ambient;
  for (int i = 0; i < SdlAudio::k_channels; ++i)
    ambient.push_back(audio.play(k_tone, {.loop = true, .priority = 5}));
  const PlayId important = audio.play(k_tone, {.loop = true, .priority = 9});
  ASSERT_NE(important, 0u);
  EXPECT_TRUE(audio.is_playing(important));
  EXPECT_FALSE(audio.is_playing(ambient.front()));  // the oldest of the least important
  EXPECT_TRUE(audio.is_playing(ambient.back()));
  EXPECT_EQ(audio.play(k_tone, {.priority = 1}), 0u);  // ranks below everything playing
  const PlayId equal = audio.play(k_tone, {.priority = 5});
  EXPECT_NE(equal, 0u);
  EXPECT_FALSE(audio.is_playing(ambient[1]));
  EXPECT_TRUE(audio.is_playing(important));
}

// What the mixer sends to the device, rendered to a file by SDL's disk driver (in real time).
struct Capture {
  std::vector<std::int16_t> samples;  // interleaved stereo
  std::int64_t limited = 0;
  int full_scale() const {
    return static_cast<int>(std::count_if(
        samples.begin(), samples.end(), [](std::int16_t v) { return v >= 32767 || v <= -32767; }));
  }
  int peak() const {
    int p = 0;
    for (std::int16_t v : samples) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
  }
};

// Plays `sounds` together (path and options) for `seconds` on the disk driver.
Capture capture_mix(const Storage& data,
                    const std::vector<std::pair<std::string, PlayOptions>>& sounds,
                    double seconds) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "mix.raw";
  setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
  Capture c;
  {
    SdlAudio audio(data, {.driver = "disk"});
    if (!audio.audible()) return c;
    for (const auto& [path, options] : sounds) EXPECT_NE(audio.play(path, options), 0u) << path;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    c.limited = audio.limited_frames();
  }
  unsetenv("SDL_DISKAUDIOFILE");
  if (auto bytes = read_file_bytes(file)) {
    c.samples.resize(bytes->size() / 2);
    std::memcpy(c.samples.data(), bytes->data(), c.samples.size() * 2);
  }
  return c;
}

// The hall's sound at its loudest: the menu music, the greeting, and the fairy's and the master's
// effects over them. The mix's gains keep it below full scale by themselves; the limiter stays
// idle. Even a pile-up no screen makes (two voices and four effects over the music) never
// reaches full scale: the limiter catches it.
TEST(SdlAudioMix, MusicVoiceAndEffectsTogetherStayBelowFullScale) {
  const std::filesystem::path data_dir = WORKSHOP_DATA;
  if (!std::filesystem::exists(data_dir / "sounds/snd_msc_menu.ogg"))
    GTEST_SKIP() << "no generated data";
  TempDir private_dir;
  FileStorage data{data_dir, private_dir.path()};
  const PlayOptions music{.loop = true, .priority = 10, .volume = 1, .stream = true};
  const PlayOptions voice{.loop = false, .priority = 10, .volume = 1, .stream = true};
  const PlayOptions effect{.loop = false, .priority = 10, .volume = 1, .stream = false};

  const Capture hall = capture_mix(data,
                                   {{"sounds/snd_msc_menu.ogg", music},
                                    {"en/greetings_3.ogg", voice},
                                    {"sounds/snd_fairy_show.ogg", effect},
                                    {"sounds/snd_happy.ogg", effect}},
                                   2.5);
  if (hall.samples.empty()) GTEST_SKIP() << "SDL's disk audio driver is unavailable";
  EXPECT_GT(hall.samples.size(), 44100u * 2);  // at least a second was rendered
  EXPECT_GT(hall.peak(), 32768 / 8);           // and it was heard
  EXPECT_EQ(hall.full_scale(), 0);
  EXPECT_LT(hall.peak(), static_cast<int>(0.9 * 32767));
  EXPECT_EQ(hall.limited, 0);

  const Capture pile = capture_mix(data,
                                   {{"sounds/snd_msc_menu.ogg", music},
                                    {"en/greetings_3.ogg", voice},
                                    {"en/game_8_enter.ogg", voice},
                                    {"sounds/snd_fairy_show.ogg", effect},
                                    {"sounds/snd_happy.ogg", effect},
                                    {"sounds/snd_button.ogg", effect},
                                    {"sounds/snd_curtain.ogg", effect}},
                                   2.0);
  EXPECT_EQ(pile.full_scale(), 0);
  EXPECT_LE(pile.peak(), static_cast<int>(0.9 * 32767) + 1);
}

}  // namespace
}  // namespace wk::testing
