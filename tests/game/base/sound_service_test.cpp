// The sound service: the switches, sessions, and voice lines that always call back once.
#include <gtest/gtest.h>

#include "game/base/sound_service.h"
#include "game/frame/fsnd.h"
#include "game/game_object.h"
#include "support/fake_ogg.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

struct listener : GameObject {
  void on_operation(int op) override { calls.push_back({op, engine().frame()}); }
  std::vector<std::pair<int, std::int64_t>> calls;
};

class SoundServiceTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    for (const char* name : {"snd_button", "snd_msc_menu", "snd_msc_game", "snd_curtain"}) {
      ASSERT_TRUE(
          testing::write_fake_ogg(data.path() / "sounds" / (std::string(name) + ".ogg"), 2.0));
    }
    ASSERT_TRUE(testing::write_fake_ogg(data.path() / "en/game_8_enter.ogg", 1.0));
    ASSERT_TRUE(testing::write_fake_ogg(data.path() / "en/goodbye_1.ogg", 2.0));
    game->globals.current_mod = "en";
    open_screen("rm_sound_a", nullptr);
    scene().register_screen({"rm_sound_b", {1024, 575}, nullptr});
  }
  listener& make_listener() { return scene().create<listener>({0, 0}, 0); }
  SoundService& sounds() { return game->sounds; }
  void say(const char* line, listener& who, int op = 7) {
    snd_lfplay(*game, line, scene().handle_of<GameObject>(who), op);
  }
};

TEST_F(SoundServiceTest, SwitchesDecideWhatSounds) {
  EXPECT_NE(sounds().snd("snd_button"), 0u);
  EXPECT_NE(sounds().snd("snd_msc_menu"), 0u);
  game->globals.music = 0;  // music off, sound on: effects yes, music no
  EXPECT_NE(sounds().snd("snd_button"), 0u);
  EXPECT_EQ(sounds().snd("snd_msc_menu"), 0u);
  EXPECT_EQ(sounds().snd("snd_msc_game", true), 0u);
  game->globals.music = 1;
  game->globals.sound = 0;  // sound off: nothing at all
  EXPECT_EQ(sounds().snd("snd_button"), 0u);
  EXPECT_EQ(sounds().snd("snd_msc_game", true), 0u);
}

TEST_F(SoundServiceTest, VoiceLineCallsBackOnceAfterItsRealLength) {
  listener& who = make_listener();
  const auto started = engine->frame();
  say("game_8_enter", who);
  frames(90);
  ASSERT_EQ(who.calls.size(), 1u);
  EXPECT_EQ(who.calls[0].first, 7);
  // One second of speech: the end shows on the frame after the sixtieth.
  EXPECT_NEAR(static_cast<double>(who.calls[0].second - started), 61, 1);
  EXPECT_EQ(scene().count<fsnd>(), 0u);
}

// One voice at a time: a new line takes over (the old one calls back there), the line that is
// playing asked for again is joined instead of started over, and every caller hears of the end
// exactly once.
TEST_F(SoundServiceTest, ANewLineTakesOverAndTheSameLineIsJoined) {
  listener& who = make_listener();
  say("game_8_enter", who, 1);
  frames(20);
  say("goodbye_1", who, 2);
  ASSERT_EQ(who.calls.size(), 1u);
  EXPECT_EQ(who.calls[0].first, 1);  // the first line gave way at once
  EXPECT_EQ(platform->audio.playing_paths(), std::vector<std::string>{"en/goodbye_1.ogg"});
  frames(30);
  say("goodbye_1", who, 3);  // asked again while it plays
  EXPECT_EQ(platform->audio.played().size(), 2u) << "not started over";
  EXPECT_EQ(scene().count<fsnd>(), 1u);
  frames(2 * 60);
  ASSERT_EQ(who.calls.size(), 3u);
  EXPECT_EQ(who.calls[1].first, 2);
  EXPECT_EQ(who.calls[2].first, 3);
  EXPECT_EQ(who.calls[1].second, who.calls[2].second) << "both at the end of the one line";
  frames(20);
  EXPECT_EQ(who.calls.size(), 3u);
}

TEST_F(SoundServiceTest, ALineThatCannotPlayLeavesThePlayingOneAlone) {
  listener& who = make_listener();
  say("game_8_enter", who, 1);
  frames(5);
  say("no_such_line", who, 2);
  ASSERT_EQ(who.calls.size(), 1u);
  EXPECT_EQ(who.calls[0].first, 2);
  EXPECT_EQ(platform->audio.playing_paths(), std::vector<std::string>{"en/game_8_enter.ogg"});
}

TEST_F(SoundServiceTest, LinesThatCannotPlayCallBackAtOnce) {
  listener& who = make_listener();
  say("no_such_line", who, 1);
  EXPECT_EQ(who.calls.size(), 1u);
  game->globals.sound = 0;
  say("game_8_enter", who, 2);
  EXPECT_EQ(who.calls.size(), 2u);
  EXPECT_TRUE(platform->audio.played().empty());
  frames(20);
  EXPECT_EQ(who.calls.size(), 2u);  // and never again
}

TEST_F(SoundServiceTest, LineStoppedFromOutsideCallsBackWithinTenFrames) {
  listener& who = make_listener();
  say("game_8_enter", who);
  frames(5);
  for (fsnd* line : scene().all<fsnd>()) line->silence();
  frames(fsnd::still_frames_to_end + 1);
  ASSERT_EQ(who.calls.size(), 1u);
}

TEST_F(SoundServiceTest, ALineWhoseListenerIsGoneEndsQuietly) {
  listener& who = make_listener();
  say("game_8_enter", who);
  who.destroy();
  frames(80);
  EXPECT_EQ(scene().count<fsnd>(), 0u);
}

TEST_F(SoundServiceTest, LeavingAScreenStopsItsSessionAndVoicesButNotMusicOutside) {
  listener& who = make_listener();
  who.lasting = true;  // still there to ask after the screen has gone
  sounds().ss_start();
  const PlayId effect = sounds().snd("snd_button", true);
  const PlayId music = sounds().snd("snd_msc_game", true, 10, /*in_session=*/false);
  say("game_8_enter", who);
  frames(3);
  sounds().ss_stop();  // what a stage controller does as its screen ends
  game->change_screen("rm_sound_b", true);
  frames(1);
  EXPECT_FALSE(platform->audio.is_playing(effect));
  EXPECT_TRUE(platform->audio.is_playing(music));
  EXPECT_EQ(scene().count<fsnd>(), 0u);
  EXPECT_TRUE(who.calls.empty());  // a line cut by its screen does not call back
  EXPECT_EQ(platform->audio.playing_count(), 1u);
}

TEST_F(SoundServiceTest, PreservedScreenKeepsItsVoiceLine) {
  listener& who = make_listener();
  say("game_8_enter", who);
  frames(2);
  game->change_screen("rm_sound_b", false, /*preserve_current=*/true);
  frames(1);
  EXPECT_EQ(scene().count<fsnd>(), 0u);
  EXPECT_TRUE(scene().is_preserved("rm_sound_a"));
  game->change_screen("rm_sound_a", false);
  frames(1);
  EXPECT_EQ(scene().count<fsnd>(), 1u);
}

}  // namespace
}  // namespace wk::game
