// The hall as a child meets it: greetings, the fairy's introduction with touch frozen, the doors,
// the door hints, the master's taps, the music and the back key.
#include <gtest/gtest.h>

#include "game/bg.h"
#include "game/frame/end_anim.h"
#include "game/frame/fsnd.h"
#include "game/frame/modal_window.h"
#include "game/frame/mt_pool.h"
#include "game/frame/navigation.h"
#include "game/frame/settings_store.h"
#include "game/menu/blacksmith.h"
#include "game/menu/characters_table.h"
#include "game/menu/fairy_helper.h"
#include "game/menu/menu_ch_control.h"
#include "game/menu/menu_ch_door.h"
#include "game/menu/menu_table.h"
#include "support/fake_ogg.h"
#include "support/game_fixture.h"
#include "support/voice_ear.h"

namespace wk::game {
namespace {

class Hall : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    for (auto [line, seconds] :
         {std::pair{"greetings_3", 1.5}, std::pair{"greetings_6", 1.5},
          std::pair{"game_8_enter", 3.0}, std::pair{"game_3_and_8_choose_room", 1.0}}) {
      ASSERT_TRUE(
          testing::write_fake_ogg(data.path() / "en" / (std::string(line) + ".ogg"), seconds));
    }
    for (const char* s :
         {"snd_msc_menu", "snd_msc_game", "snd_button", "snd_curtain", "snd_happy"}) {
      ASSERT_TRUE(testing::write_fake_ogg(data.path() / "sounds" / (std::string(s) + ".ogg"), 40));
    }
    game->globals.current_mod = "en";
    game->dialogs.open = [this](Game&, std::string_view kind) { dialogs.emplace_back(kind); };
  }
  void enter_menu(int intro_enable) {
    game->globals.setting["intro_enable"] = intro_enable;
    change_screen_directly(*game, "rm_menu");
    frames(1);
  }
  // Voice lines and effects started so far, by name.
  std::vector<std::string> played() const {
    std::vector<std::string> out;
    for (const auto& p : platform->audio.played())
      out.push_back(p.substr(p.find('/') + 1, p.size() - p.find('/') - 5));
    return out;
  }
  size_t times_played(const std::string& name) const {
    auto p = played();
    return static_cast<size_t>(std::count(p.begin(), p.end(), name));
  }
  menu_ch_door& door(int i) { return *scene().all<menu_ch_door>()[static_cast<size_t>(i)]; }
  fairy_helper& fairy() { return *scene().first<fairy_helper>(); }
  bool frozen() { return scene().first<mtPool>()->mt_freeze(); }

  std::vector<std::string> dialogs;
};

TEST_F(Hall, VeryFirstVisitGreetsThenIntroducesWithTouchFrozenThenOpensTheDoors) {
  enter_menu(1);
  frames(60);
  EXPECT_EQ(times_played("greetings_3"), 1u);
  EXPECT_FALSE(door(0).mt_enable);
  frames(4 * 60 - 60);
  EXPECT_TRUE(frozen());
  EXPECT_TRUE(fairy().shown());
  EXPECT_EQ(fairy().scale.y, 2);  // the introduction is given at double size
  tap(menu_doors[0].position, 1, 1);
  EXPECT_FALSE(door(0).enter);
  frames(60 * 6);  // the line (3 s) and her way out
  EXPECT_EQ(times_played("game_8_enter"), 1u);
  EXPECT_FALSE(frozen());
  EXPECT_FALSE(fairy().shown());
  EXPECT_EQ(fairy().scale.y, 1);
  EXPECT_TRUE(door(0).mt_enable);
  EXPECT_EQ(nlohmann::json::parse(*platform->storage.read_text("setting.json"))["intro_enable"], 0);
  tap(menu_doors[0].position, 1, 1);
  EXPECT_TRUE(door(0).enter);
}

// The greeting and the introduction are never heard at once: with the spoken lines the greeting
// ends before the fairy speaks, and a greeting too long for its time makes her wait for it.
class HallHeard : public Hall {
 protected:
  void SetUp() override {
    Hall::SetUp();
    testing::copy_spoken_english(data.path());
    ear_ = std::make_unique<testing::VoiceEar>(platform->audio);
    scene().create<testing::EarObject>({0, 0}, 0, *ear_);
  }
  void hear_first_start() {
    enter_menu(1);
    for (int i = 0; i < 60 * 30 && !door(0).mt_enable; ++i) frames(1);
    ASSERT_TRUE(door(0).mt_enable) << "the introduction never ended";
    const auto& hello = ear_->heard("greetings_3");
    const auto& intro = ear_->heard("game_8_enter");
    EXPECT_GE(hello.seconds() + 1.5 / 60, ear_->length("greetings_3"));
    EXPECT_GE(intro.seconds() + 1.5 / 60, ear_->length("game_8_enter"));
    EXPECT_GT(intro.first, hello.last);
    EXPECT_EQ(ear_->most_at_once(), 1);
  }
  std::unique_ptr<testing::VoiceEar> ear_;
};

TEST_F(HallHeard, TheSpokenGreetingEndsBeforeTheFairySpeaksAtHerUsualTime) {
  hear_first_start();
  // She is not held up: her line begins as she shows up, 4 s after the hall opened.
  const auto gap = ear_->heard("game_8_enter").first - ear_->heard("greetings_3").first;
  EXPECT_GE(gap, intro_delay_first_frames - greeting_delay_frames);
  EXPECT_LE(gap, intro_delay_first_frames - greeting_delay_frames + fairy_help_start_seconds * 60);
}

TEST_F(HallHeard, AGreetingLongerThanItsTimeMakesTheFairyWait) {
  ASSERT_TRUE(testing::write_fake_ogg(data.path() / "en/greetings_3.ogg", 5.0));
  hear_first_start();
}

TEST_F(Hall, LaterVisitsGreetAgainWithDoorsLiveAndHintsEveryTwentySeconds) {
  enter_menu(0);
  EXPECT_TRUE(door(0).mt_enable && door(1).mt_enable);
  frames(60);
  EXPECT_EQ(times_played("greetings_6"), 1u);
  frames(10 * 60 - 60);
  ASSERT_TRUE(fairy().shown());
  const Vec2 first_spot = fairy().pos;
  EXPECT_TRUE(first_spot == hint_left_door || first_spot == hint_right_door);
  frames(20 * 60 + 30);
  ASSERT_TRUE(fairy().shown());
  EXPECT_NE(fairy().pos, first_spot);  // the other door now
  EXPECT_EQ(times_played("game_3_and_8_choose_room"), 2u);
}

// Another window takes the focus while the greeting is being said: the music and the greeting
// hold where they are, the door hints wait however long the window is left, and all of it takes
// up again, from where it was, once the window has the focus back.
TEST_F(Hall, WithoutTheWindowsFocusSoundAndHintsWaitAndComeBackWithIt) {
  enter_menu(0);
  frames(60 + 30);  // the greeting, 1.5 s long, is half said
  const auto hearing = [&](std::string_view path) {
    for (const std::string& p : platform->audio.playing_paths())
      if (p.ends_with(path)) return true;
    return false;
  };
  ASSERT_TRUE(hearing("en/greetings_6.ogg"));
  platform->input.lose_focus();
  frames(1);
  EXPECT_TRUE(platform->audio.paused());
  frames(40 * 60);
  EXPECT_TRUE(platform->audio.paused());
  EXPECT_TRUE(hearing("en/greetings_6.ogg")) << "the greeting waits, it is not over";
  EXPECT_TRUE(hearing("sounds/snd_msc_menu.ogg"));
  EXPECT_FALSE(fairy().shown());
  EXPECT_EQ(times_played("game_3_and_8_choose_room"), 0u);

  platform->input.gain_focus();
  frames(1);
  EXPECT_FALSE(platform->audio.paused());
  frames(60);
  EXPECT_FALSE(hearing("en/greetings_6.ogg")) << "the rest of the greeting has been said";
  EXPECT_EQ(times_played("greetings_6"), 1u);
  // The first hint comes ten seconds of the window's time after the hall was ready.
  frames(10 * 60 - 90 - 60 - 30);
  EXPECT_FALSE(fairy().shown());
  frames(60);
  EXPECT_TRUE(fairy().shown());
  EXPECT_EQ(times_played("game_3_and_8_choose_room"), 1u);
}

TEST_F(Hall, ComingBackInTheSameRunIsNotGreeted) {
  enter_menu(0);
  frames(61);
  change_screen_directly(*game, "rm_parental");
  frames(1);
  change_screen_directly(*game, "rm_menu");
  frames(2 * 60);
  EXPECT_EQ(times_played("greetings_6"), 1u);
  game->globals.hello = 1;  // a language was changed meanwhile
  change_screen_directly(*game, "rm_menu");
  frames(2 * 60);
  EXPECT_EQ(times_played("greetings_6"), 2u);
}

TEST_F(Hall, BothDoorsTappedInOneFrameEnterOnlyOne) {
  enter_menu(0);
  press(0, menu_doors[0].position);
  press(1, menu_doors[1].position);
  frames(1);
  const int entered = door(0).enter + door(1).enter;
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(door(0).mt_enable || door(1).mt_enable);
  const std::string behind = door(0).enter ? "rm_8_solid_0" : "rm_8_stuffed_0";
  ASSERT_EQ(scene().count<end_anim>(), 1u);
  EXPECT_EQ(scene().first<end_anim>()->rm, behind);
  release(0, menu_doors[0].position);
  release(1, menu_doors[1].position);
  frames(2 * 60);
  EXPECT_EQ(scene().current_screen(), behind);
}

TEST_F(Hall, DoorsAreDeadWhileADialogIsOpen) {
  struct open_dialog : modal_window {
    open_dialog() : modal_window(ModalKind::dialog) {}
  };
  enter_menu(0);
  scene().create<open_dialog>({512, 287}, modal_window::k_depth);
  tap(menu_doors[1].position, 1, 1);
  EXPECT_FALSE(door(1).enter);
  EXPECT_EQ(scene().count<end_anim>(), 0u);
}

// The workshops' pictures still coming down (a tablet's browser on a slow connection): the
// lights round the door windows fill as they arrive, and a door tapped meanwhile leads on by
// itself once they are all there.
TEST_F(Hall, ADoorTappedWhileThePicturesArriveLeadsOnOnceTheyAreThere) {
  auto lights = [this](Color colour) {
    int n = 0;
    for (const DrawRecord& r : platform->renderer.last_frame())
      n += r.name == "door light" && r.tint == colour;
    return n;
  };
  platform->device.workshop = {WorkshopDataState::arriving, 0.5};
  enter_menu(0);
  frames(1);
  EXPECT_EQ(lights(door_light_on), door_lights);  // half of each door's ring, both doors
  EXPECT_EQ(lights(door_light_off), door_lights);
  tap(menu_doors[1].position, 1, 1);
  frames(3 * 60);
  EXPECT_EQ(scene().current_screen(), "rm_menu");
  EXPECT_EQ(scene().count<end_anim>(), 0u);
  EXPECT_TRUE(door(1).waiting);
  platform->device.workshop = {WorkshopDataState::arriving, 1.0};
  frames(1);
  EXPECT_EQ(scene().count<end_anim>(), 0u);  // every byte is not yet every picture
  platform->device.workshop = {WorkshopDataState::ready, 1.0};
  frames(1);
  EXPECT_EQ(lights(door_light_on) + lights(door_light_off), 0);
  ASSERT_EQ(scene().count<end_anim>(), 1u);
  EXPECT_EQ(scene().first<end_anim>()->rm, "rm_8_stuffed_0");
  frames(2 * 60);
  EXPECT_EQ(scene().current_screen(), "rm_8_stuffed_0");
  EXPECT_TRUE(dialogs.empty());
}

// The download breaks, before a tap or while a tapped door waits: "no connection", a new try,
// and the door leads on once the pictures have come after all.
TEST_F(Hall, AFailedDownloadSaysNoConnectionAndTheDoorWorksAgainOnceItComesBack) {
  for (const bool tapped_first : {false, true}) {
    SCOPED_TRACE(tapped_first ? "tapped while arriving" : "tapped after the failure");
    dialogs.clear();
    platform->device.workshop_retries = 0;
    platform->device.workshop = {WorkshopDataState::arriving, 0.2};
    enter_menu(0);
    if (tapped_first) {
      tap(menu_doors[0].position, 1, 1);
      EXPECT_TRUE(dialogs.empty());
      platform->device.workshop = {WorkshopDataState::failed, 0.2};
      frames(1);
      EXPECT_EQ(dialogs, std::vector<std::string>{"no_inet"});
      EXPECT_FALSE(door(0).waiting);
      dialogs.clear();
    }
    platform->device.workshop = {WorkshopDataState::failed, 0.2};
    tap(menu_doors[0].position, 1, 1);
    frames(1);
    EXPECT_EQ(dialogs, std::vector<std::string>{"no_inet"});
    EXPECT_EQ(platform->device.workshop_retries, 1);
    EXPECT_EQ(scene().count<end_anim>(), 0u);
    frames(60);
    EXPECT_EQ(dialogs.size(), 1u);  // said once, not every frame
    platform->device.workshop = {WorkshopDataState::ready, 1.0};
    frames(10);
    EXPECT_EQ(scene().count<end_anim>(), 0u);  // nobody asked since the failure
    tap(menu_doors[0].position, 1, 1);
    ASSERT_EQ(scene().count<end_anim>(), 1u);
    frames(2 * 60);
    EXPECT_EQ(scene().current_screen(), "rm_8_solid_0");
  }
}

TEST_F(Hall, BackKeyOnTheMenuAsksToQuitButNotInItsFirstTwentyFrames) {
  enter_menu(0);
  key(Key::back);
  frames(3);
  EXPECT_TRUE(dialogs.empty());  // lost: nobody listens yet
  frames(20);
  key(Key::back);
  frames(2);
  EXPECT_EQ(dialogs, std::vector<std::string>{"exit"});
}

TEST_F(Hall, MasterAnswersATapOnceAtATime) {
  // He needs his real shape to be tapped: take the generated skeleton.
  const std::filesystem::path made =
      std::filesystem::path(WORKSHOP_DATA) / "games/gnomes/blacksmith";
  if (!std::filesystem::exists(made / "blacksmith.json"))
    GTEST_SKIP() << "no generated master skeleton";
  std::filesystem::create_directories(data.path() / "games/gnomes");
  std::filesystem::copy(made, data.path() / "games/gnomes/blacksmith",
                        std::filesystem::copy_options::recursive);
  enter_menu(0);
  blacksmith& master = *scene().first<blacksmith>();
  for (int i = 0; i < 300 && !master.mt_enable; ++i) frames(1);  // his wave ends: he can be tapped
  ASSERT_TRUE(master.mt_enable);
  const Rect box = *master.touch_box();
  const Vec2 on_him{box.x + box.w / 2, box.y + box.h / 2};
  tap(on_him, 1, 1);
  EXPECT_EQ(master.track(), "happy");
  tap(on_him, 1, 1);  // during "happy": ignored
  EXPECT_EQ(times_played("snd_happy"), 1u);
  for (int i = 0; i < 300 && master.track() == "happy"; ++i) frames(1);
  EXPECT_EQ(master.track(), "idle");
  tap(on_him, 1, 1);
  EXPECT_EQ(times_played("snd_happy"), 2u);
}

// Around a phrase: murmur, line, "talking is over" 20 frames in, then the end of the phrase.
TEST_F(Hall, MasterSpeaksAPhraseTrackByTrackWithOrWithoutSound) {
  ASSERT_TRUE(testing::write_fake_ogg(data.path() / "sounds/snd_master_talk.ogg", 1.0));
  ASSERT_TRUE(testing::write_fake_ogg(data.path() / "en/toys_car_enter.ogg", 2.0));
  for (int sound : {1, 0}) {
    game->globals.sound = sound;
    open_screen("rm_master_test", [](Game& g) {
      g.engine.scene().create<blacksmith>({870, 540}, -1);
    });
    blacksmith& master = *scene().first<blacksmith>();
    master.say("toys_car_enter");
    std::vector<std::string> tracks;
    for (int i = 0; i < 600; ++i) {
      if (tracks.empty() || tracks.back() != master.track()) tracks.push_back(master.track());
      if (tracks.back() == "idle" && tracks.size() > 1) break;
      frames(1);
    }
    EXPECT_EQ(tracks, (std::vector<std::string>{"start_speak", "speak", "finish_speak", "idle"}))
        << "sound " << sound;
    EXPECT_EQ(master.speech, 0u);                   // the murmur has stopped
    EXPECT_EQ(times_played("toys_car_enter"), 1u);  // once, and only with sound on
  }
}

TEST_F(Hall, MusicKeepsGoingFromStageToStageAndRestartsAtHome) {
  enter_menu(0);
  EXPECT_EQ(times_played("snd_msc_menu"), 1u);
  go_to_screen(*game, "rm_8_solid_0", Transition::fade, Pictures::release);
  frames(3);
  EXPECT_EQ(times_played("snd_msc_game"), 1u);
  go_to_screen(*game, "rm_8_solid_1", Transition::fade, Pictures::release);
  frames(15);
  go_to_screen(*game, "rm_8_solid_2", Transition::fade, Pictures::release);
  frames(15);
  EXPECT_EQ(times_played("snd_msc_game"), 1u);  // never restarted
  go_to_screen(*game, "rm_menu", Transition::fade, Pictures::release);
  frames(15);
  EXPECT_EQ(times_played("snd_msc_menu"), 2u);
  EXPECT_FALSE(game->sounds.playing("snd_msc_game"));
}

// The fairy's performances, track by track.
class Fairy : public Hall {
 protected:
  void SetUp() override {
    Hall::SetUp();
    open_screen("rm_fairy_test", [](Game& g) {
      g.engine.scene().create<fairy_helper>({650, 300}, -11);
    });
  }
  // The tracks she plays until she is hidden again.
  std::vector<std::string> perform(int limit = 60 * 30) {
    std::vector<std::string> seen;
    for (int i = 0; i < limit; ++i) {
      const std::string& t = fairy().skeleton->track();
      if (seen.empty() || seen.back() != t) seen.push_back(t);
      if (!fairy().shown()) break;
      frames(1);
    }
    return seen;
  }
};

TEST_F(Fairy, SilentPointHintIsOneShortRound) {
  call_fairy_help(*game, "", 400, 200);
  EXPECT_EQ(fairy().pos, (Vec2{400, 200}));
  EXPECT_EQ(perform(), (std::vector<std::string>{"help_start", "help_start_1", "help_idle_1",
                                                 "help_end_1", "help_end", "speak"}));
}

TEST_F(Fairy, PointAndFlyWaitsForTheLongerOfLineAndFlight) {
  ASSERT_TRUE(testing::write_fake_ogg(data.path() / "en/long_line.ogg", 6.0));
  call_fairy_help(*game, "long_line", 100, 300, 140, 300);  // a short flight, a long line
  const auto tracks = perform();
  EXPECT_EQ(fairy().pos, (Vec2{140, 300}));
  EXPECT_GT(std::count(tracks.begin(), tracks.end(), "help_idle_1"), 0);
  EXPECT_GE(engine->frame(), 6 * 60);              // she stayed for the whole line
  call_fairy_help(*game, "", 100, 300, 900, 300);  // a long flight, no line
  perform();
  EXPECT_EQ(fairy().pos, (Vec2{900, 300}));
}

TEST_F(Fairy, HiddenDuringAFlightSheLeavesFromWhereSheIs) {
  call_fairy_help(*game, "", 100, 300, 900, 300);
  frames(50);
  const Vec2 where = fairy().pos;
  ASSERT_GT(where.x, 100);
  ASSERT_LT(where.x, 900);
  hide_fairy_help(*game);
  perform();
  EXPECT_EQ(fairy().pos, where);
}

TEST_F(Fairy, MissingLineStillGetsAPerformance) {
  call_fairy_help(*game, "no_such_line", 400, 200);
  const auto tracks = perform();
  EXPECT_EQ(tracks.front(), "help_start");
  EXPECT_FALSE(fairy().shown());
}

// A door tapped while the hall is still speaking (the greeting, the fairy's door hint): the child
// has done what the line asks, so it fades out as the curtain closes and the closed curtain does
// not stand over the hall, touch dead, waiting for the rest of it.
TEST_F(Hall, ADoorTappedWhileTheHallSpeaksEndsTheLineAndTheCurtainGoesStraightOn) {
  for (const char* line : {"greetings_6", "game_3_and_8_choose_room"}) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(testing::write_fake_ogg(data.path() / "en" / (std::string(line) + ".ogg"), 3.0));
    game->globals.menu_first_visit = true;  // the greeting of a later start
    enter_menu(0);
    auto speaking = [&] {
      const fsnd* voice = speaking_voice(*game);
      return voice != nullptr && voice->name == line;
    };
    for (int i = 0; i < 20 * 60 && !speaking(); ++i) frames(1);
    ASSERT_TRUE(speaking());
    frames(12);
    tap(door(1).pos, 1, 0);
    int still = 0;
    for (int i = 0; i < 6 * 60 && scene().current_screen() == "rm_menu"; ++i) {
      const end_anim* curtain = scene().first<end_anim>();
      if (curtain && curtain->holding()) ++still;
      frames(1);
    }
    EXPECT_EQ(scene().current_screen(), "rm_swap");
    EXPECT_LT(still, 18) << "the closed curtain stood still for " << still << " frames";
    for (int i = 0; i < 60 && scene().current_screen() != "rm_8_stuffed_0"; ++i) frames(1);
  }
}

}  // namespace
}  // namespace wk::game
