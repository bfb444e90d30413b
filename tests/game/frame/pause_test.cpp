// The pause screen as a child uses it: the pause button or the back key on a stage, the blurred
// stage under the window, and the three ways out (play on, start the stage again, go home).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "game/frame/btn_pause.h"
#include "game/frame/end_anim.h"
#include "game/frame/modal_window.h"
#include "game/frame/mt_pool.h"
#include "game/frame/navigation.h"
#include "game/frame/pause.h"
#include "game/frame/pause_table.h"
#include "game/frame/stage_control.h"
#include "game/frame/swap_room.h"
#include "game/frame/touch_object.h"
#include "support/fake_ogg.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

constexpr const char* k_stage = "rm_8_solid_1";

// Something of the stage that lives by frames: a timer and a count of its steps.
struct ticker : GameObject {
  void on_create() override { set_timer(3, 100); }
  void on_step() override { ++steps; }
  int steps = 0;
};

// A thing on the stage the child can hold.
struct pad : touch_object {
  std::optional<Rect> touch_box() const override { return Rect{pos.x - 40, pos.y - 40, 80, 80}; }
  void on_release() override { ++releases; }
  int releases = 0;
};

class Pause : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    const std::pair<const char*, double> sounds[] = {{"snd_button", 0.2},
                                                     {"snd_curtain", 1.0},
                                                     {"snd_msc_game", 30},
                                                     {"snd_msc_menu", 30},
                                                     {"snd_detail_snap", 5.0}};
    for (const auto& [name, seconds] : sounds)
      ASSERT_TRUE(
          testing::write_fake_ogg(data.path() / "sounds" / (std::string(name) + ".ogg"), seconds));
    // A restart enters the stage without its opening curtain, so play can begin at once.
    game->globals.room_pre = k_stage;
    change_screen_directly(*game, k_stage);
    frames(1);
    ASSERT_EQ(scene().current_screen(), k_stage);
    ASSERT_EQ(scene().count<end_anim>(), 0u);
    ASSERT_EQ(scene().count<btnPause>(), 1u);
  }
  // Taps the pause button and waits out its press.
  void pause_by_button() {
    tap(scene().first<btnPause>()->pos, 0, 1);
    frames(9);
    ASSERT_EQ(scene().current_screen(), "rm_pause");
  }
  pause& the_pause() { return *scene().first<pause>(); }
  Vec2 button_at(const PauseButtonPlace& place) { return pause_position + place.offset; }
  size_t times_played(const std::string& sound) {
    const auto& played = platform->audio.played();
    return static_cast<size_t>(
        std::count(played.begin(), played.end(), "sounds/" + sound + ".ogg"));
  }
  std::vector<DrawRecord> screen() {
    return platform->renderer.last_frame_on(engine->frame_surface());
  }
  static int find(const std::vector<DrawRecord>& list, const std::string& part) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].name.find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(Pause, ThePauseButtonShowsTheStageBlurredAndDarkenedUnderTheWindow) {
  tap(scene().first<btnPause>()->pos, 0, 1);
  frames(8);
  EXPECT_EQ(scene().current_screen(), k_stage);  // the button's press plays first
  EXPECT_EQ(scene().count<pause>(), 0u);
  frames(1);
  ASSERT_EQ(scene().current_screen(), "rm_pause");
  EXPECT_TRUE(scene().is_preserved(k_stage));
  EXPECT_TRUE(platform->audio.paused());
  EXPECT_EQ(the_pause().goto_room, k_stage);
  EXPECT_EQ(the_pause().exit_mode, pause::Exit::carry_on);
  EXPECT_EQ(game->globals.room_pre, k_stage);
  EXPECT_EQ(game->globals.next_room, "rm_pause");

  frames(1);
  const std::vector<DrawRecord> drawn = screen();
  const int locker = find(drawn, "<screen locker>");
  const int stage = find(drawn, "<pause stage>");
  const int dark = find(drawn, "<pause dark>");
  const int window = find(drawn, "pause_wind");
  ASSERT_GE(stage, 0);
  EXPECT_LT(locker, stage);  // its own dark layer lies under the opaque stage picture
  EXPECT_LT(stage, dark);
  EXPECT_LT(dark, window);
  for (const char* b : {"pause_replay", "pause_home", "pause_play"})
    EXPECT_GT(find(drawn, b), window) << b;
  EXPECT_EQ(drawn[stage].effect, Effect::blur_vertical);
  EXPECT_EQ(drawn[stage].opacity, 1);
  EXPECT_EQ(drawn[stage].position, (Vec2{0, 0}));
  EXPECT_NEAR(drawn[stage].scale.x, 1, 1e-4);  // the whole picture over the visible area
  EXPECT_NEAR(drawn[dark].opacity, 0.4f, 1e-6);
  EXPECT_EQ(drawn[window].position, pause_position);
  // The other blur pass went into the pause's own layer.
  const auto& all = platform->renderer.last_frame();
  auto first_pass = std::find_if(all.begin(), all.end(),
                                 [](const DrawRecord& r) { return r.name == "<pause blur>"; });
  ASSERT_NE(first_pass, all.end());
  EXPECT_EQ(first_pass->effect, Effect::blur_horizontal);
  EXPECT_NE(first_pass->target, engine->frame_surface());

  pause& p = the_pause();
  const struct {
    Handle<btn> button;
    const PauseButtonPlace& place;
  } buttons[] = {{p.pRetry, pause_retry}, {p.pHome, pause_home}, {p.pPlay, pause_play}};
  for (const auto& b : buttons) {
    ASSERT_NE(b.button.get(), nullptr);
    EXPECT_EQ(b.button.get()->pos, button_at(b.place));
    EXPECT_EQ(b.button.get()->depth, pause_buttons_depth);
  }
  ASSERT_NE(p.scr.get(), nullptr);
  EXPECT_EQ(p.scr.get()->depth, p.depth + 1);
}

TEST_F(Pause, PlayCarriesOnExactlyWhereTheStageStopped) {
  ticker& t = scene().create<ticker>({0, 0}, 0);
  const Handle<ticker> kept = scene().handle_of(t);
  const Handle<stage_control> controller = scene().handle_of(*scene().first<stage_control>());
  const PlayId snap = game->sounds.snd("snd_detail_snap", true);
  ASSERT_NE(snap, 0u);
  frames(5);
  const size_t music_starts = times_played("snd_msc_game");
  pause_by_button();
  const int steps = kept.get()->steps;
  const int timer_left = kept.get()->timer_left(3);
  EXPECT_FALSE(platform->audio.is_playing(snap));  // the stage's effects end with the pause

  frames(60);
  tap(button_at(pause_play), 0, 1);
  frames(9);
  ASSERT_EQ(scene().current_screen(), k_stage);
  ASSERT_NE(kept.get(), nullptr);  // the same objects, not new ones
  EXPECT_EQ(scene().handle_of(*scene().first<stage_control>()), controller);
  EXPECT_EQ(kept.get()->steps, steps);
  EXPECT_EQ(kept.get()->timer_left(3), timer_left);
  EXPECT_FALSE(platform->audio.paused());
  EXPECT_EQ(times_played("snd_msc_game"), music_starts);  // the music goes on, not again
  EXPECT_FALSE(platform->audio.is_playing(snap));         // cut effects stay cut
  EXPECT_EQ(game->globals.room_pre, "rm_pause");
  EXPECT_FALSE(scene().is_preserved(k_stage));
  ASSERT_EQ(scene().count<pause>(), 1u);
  EXPECT_FALSE(the_pause().visible);
  frames(1);
  EXPECT_EQ(scene().count<pause>(), 0u);
  EXPECT_EQ(kept.get()->steps, steps + 1);
}

TEST_F(Pause, TappingBesideTheButtonsOrTheBackKeyAlsoCarriesOn) {
  for (const bool by_back_key : {false, true}) {
    pause_by_button();
    if (by_back_key) {
      key(Key::back);
      frames(2);  // the back key reaches its object one frame later
    } else {
      tap({100, 500}, 0, 1);
    }
    EXPECT_EQ(scene().current_screen(), k_stage) << by_back_key;
    EXPECT_FALSE(platform->audio.paused()) << by_back_key;
    frames(1);
    EXPECT_EQ(scene().count<pause>(), 0u) << by_back_key;
  }
}

TEST_F(Pause, TheBackKeyOpensThePauseAtOnceAndASecondOneClosesIt) {
  const size_t taps = times_played("snd_button");
  key(Key::back);
  frames(2);
  EXPECT_EQ(scene().current_screen(), "rm_pause");
  EXPECT_EQ(times_played("snd_button"), taps);  // no press animation, no tap sound
  key(Key::back);
  frames(2);
  EXPECT_EQ(scene().current_screen(), k_stage);
}

TEST_F(Pause, LeavingTheWindowPausesTheStageAsTheBackKeyDoes) {
  platform->input.lose_focus();
  frames(2);
  ASSERT_EQ(scene().current_screen(), "rm_pause");
  // Leaving it again on the pause screen keeps the pause; only the child lets play go on.
  platform->input.lose_focus();
  frames(2);
  EXPECT_EQ(scene().current_screen(), "rm_pause");
  key(Key::back);
  frames(2);
  ASSERT_EQ(scene().current_screen(), k_stage);
  // Not while a curtain holds the stage still, just like the back key.
  open_curtain(*game);
  frames(1);
  platform->input.lose_focus();
  frames(2);
  EXPECT_EQ(scene().count<pause>(), 0u);
}

TEST_F(Pause, RetryFadesIntoAFreshCopyOfTheStageWithoutACurtain) {
  const Handle<ticker> old_ticker = scene().handle_of(scene().create<ticker>({0, 0}, 0));
  const Handle<stage_control> old_controller = scene().handle_of(*scene().first<stage_control>());
  const size_t music_starts = times_played("snd_msc_game");
  pause_by_button();
  tap(button_at(pause_retry), 0, 1);
  frames(9);
  EXPECT_EQ(scene().current_screen(), k_stage);  // back on the kept stage for one frame
  EXPECT_EQ(scene().count<swap_room>(), 1u);
  frames(2);
  ASSERT_EQ(scene().current_screen(), k_stage);
  EXPECT_EQ(old_ticker.get(), nullptr);
  ASSERT_NE(scene().first<stage_control>(), nullptr);
  EXPECT_NE(scene().handle_of(*scene().first<stage_control>()), old_controller);
  EXPECT_TRUE(scene().first<stage_control>()->restarted());
  EXPECT_EQ(scene().count<end_anim>(), 0u);
  EXPECT_EQ(scene().count<pause>(), 0u);
  EXPECT_EQ(game->globals.room_pre, k_stage);
  EXPECT_FALSE(platform->audio.paused());
  EXPECT_EQ(times_played("snd_msc_game"), music_starts + 1);  // from the beginning again
  frames(12);
  EXPECT_EQ(scene().count<swap_room>(), 0u);  // the cross-fade has run its course
}

TEST_F(Pause, HomeClosesACurtainOverThePauseThenFadesToTheMenu) {
  pause_by_button();
  tap(button_at(pause_home), 0, 1);
  frames(9);
  ASSERT_EQ(scene().count<end_anim>(), 1u);
  EXPECT_EQ(scene().current_screen(), "rm_pause");
  EXPECT_TRUE(scene().first<mtPool>()->mt_freeze());
  EXPECT_EQ(the_pause().exit_mode, pause::Exit::home);
  std::vector<std::string> screens;
  for (int i = 0; i < 300 && scene().current_screen() != "rm_menu"; ++i) {
    frames(1);
    if (screens.empty() || screens.back() != scene().current_screen())
      screens.push_back(scene().current_screen());
  }
  EXPECT_EQ(screens, (std::vector<std::string>{"rm_pause", k_stage, "rm_swap", "rm_menu"}));
  EXPECT_FALSE(platform->audio.paused());
  EXPECT_FALSE(scene().is_preserved(k_stage));
  EXPECT_EQ(scene().count<pause>(), 0u);
  EXPECT_GE(times_played("snd_msc_menu"), 1u);
}

TEST_F(Pause, NothingPausesWhileACurtainOrATransitionIsUnderWay) {
  for (const bool curtain : {true, false}) {
    if (curtain) {
      open_curtain(*game);
    } else {
      go_to_screen(*game, k_stage, Transition::fade, Pictures::release);
    }
    open_pause(*game);
    EXPECT_EQ(scene().count<pause>(), 0u) << curtain;
    frames(200);  // let it run out
    ASSERT_EQ(scene().current_screen(), k_stage);
  }
}

// A curtain that starts on the stage in the very frame the pause is asked for freezes the
// stage's touch; the pause's own buttons must still answer, and the stage gets its curtain back.
TEST_F(Pause, ACurtainStartingAsThePauseOpensLeavesThePauseButtonsWorking) {
  open_pause(*game);
  open_curtain(*game);
  frames(2);
  ASSERT_EQ(scene().current_screen(), "rm_pause");
  tap(button_at(pause_play), 0, 1);
  frames(9);
  EXPECT_EQ(scene().current_screen(), k_stage) << "the pause answered its play button";
  ASSERT_NE(scene().first<mtPool>(), nullptr);
  EXPECT_TRUE(scene().first<mtPool>()->mt_freeze()) << "the stage's curtain still holds touch";
}

// The hall that froze for good: the pause button tapped and, a few frames around the pause
// opening, the key that finishes the stage, then home from the pause. Whatever the order, the
// hall answers touch and the back key once the curtain and the cross-fade are over.
TEST_F(Pause, HomeAfterAPauseRacingTheStagesCurtainLeavesTheHallAnswering) {
  game->globals.setting["intro_enable"] = 0;
  for (int key_at = 6; key_at <= 11; ++key_at) {
    SCOPED_TRACE("finish key " + std::to_string(key_at) + " frames after the tap");
    game->globals.room_pre = k_stage;
    change_screen_directly(*game, k_stage);
    frames(2);
    ASSERT_EQ(scene().current_screen(), k_stage);
    tap(scene().first<btnPause>()->pos, 0, 0);
    for (int f = 0; f < 14; ++f) {
      if (f == key_at) key(Key::right);
      frames(1);
    }
    // Home, from the pause screen; a stage that the key finished first is paused again for it.
    for (int i = 0; i < 60 && scene().current_screen() != "rm_menu"; ++i) {
      const bool settled = scene().count<end_anim>() == 0 && scene().count<swap_room>() == 0;
      if (scene().current_screen() == "rm_pause" && settled) {
        tap(button_at(pause_home), 0, 1);
      } else if (scene().first<btnPause>() && settled) {
        tap(scene().first<btnPause>()->pos, 0, 1);
      }
      frames(10);
    }
    ASSERT_EQ(scene().current_screen(), "rm_menu");
    frames(60);  // the cross-fade and any curtain are long over
    EXPECT_FALSE(scene().first<mtPool>()->mt_freeze());
    key(Key::back);
    frames(3);
    EXPECT_TRUE(dialog_open(scene())) << "the back key reaches the hall";
    key(Key::back);  // closes the dialog again
    frames(30);
  }
}

TEST_F(Pause, WhatTheChildHoldsIsLetGoBeforeThePause) {
  pad& held = scene().create<pad>({300, 300}, -2);
  press(1, {300, 300});
  frames(1);
  ASSERT_EQ(held.mt_devId_p, 1);
  key(Key::back);
  frames(2);
  ASSERT_EQ(scene().current_screen(), "rm_pause");
  EXPECT_EQ(held.releases, 1);
  EXPECT_EQ(held.mt_devId_p, -1);
  release(1, {300, 300});  // lifted over the pause screen
  key(Key::back);
  frames(2);
  ASSERT_EQ(scene().current_screen(), k_stage);
  frames(1);
  EXPECT_EQ(held.releases, 1);
}

TEST_F(Pause, ALostLayerIsDrawnAgainFromTheStagePicture) {
  pause_by_button();
  frames(1);
  platform->renderer.lose_targets();
  frames(1);
  EXPECT_GE(find(screen(), "<pause stage>"), 0);
  const auto& all = platform->renderer.last_frame();
  EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                          [](const DrawRecord& r) { return r.name == "<pause blur>"; }));
}

// Every pixel of each button's visible face answers as that button. The faces overlap; what
// shows of each is read from the frame as drawn (its picture's mask at the drawn position, less
// what the buttons drawn after it cover), and a finger landing there must act as that button.
class PauseFaces : public Pause {
 protected:
  void SetUp() override {
    // The real round faces, so that their transparent corners are really transparent.
    const std::filesystem::path made = std::filesystem::path(WORKSHOP_DATA) / "UI/pause";
    if (!std::filesystem::exists(made / "pause_play.png")) GTEST_SKIP() << "no generated art";
    std::filesystem::create_directories(data.path() / "UI/pause");
    for (const char* name : {"pause_replay.png", "pause_home.png", "pause_play.png"})
      std::filesystem::copy_file(made / name, data.path() / "UI/pause" / name);
    Pause::SetUp();
  }

  void open_by_back_key() {
    key(Key::back);
    for (int i = 0; i < 10 && scene().current_screen() != "rm_pause"; ++i) frames(1);
    ASSERT_EQ(scene().current_screen(), "rm_pause");
    frames(1);
  }

  struct Face {
    int mode;
    const btn* button;
    std::vector<Vec2> points;  // centres of the visible pixels, in design units
  };

  // The faces as the last frame drew them.
  std::vector<Face> visible_faces() {
    pause& p = the_pause();
    struct Drawn {
      int mode;
      const btn* button;
      DrawRecord record;
    };
    std::vector<Drawn> drawn;  // in drawing order
    const std::vector<DrawRecord> frame = screen();
    for (const DrawRecord& r : frame) {
      for (const auto& [handle, mode] :
           {std::pair{p.pRetry, static_cast<int>(pause::Exit::restart)},
            std::pair{p.pHome, static_cast<int>(pause::Exit::home)},
            std::pair{p.pPlay, static_cast<int>(pause::Exit::carry_on)}}) {
        const btn* b = handle.get();
        if (b && b->picture && r.name == b->picture->name) drawn.push_back({mode, b, r});
      }
    }
    EXPECT_EQ(drawn.size(), 3u);
    auto solid_at = [](const Drawn& d, Vec2 at) {
      const Picture& pic = *d.button->picture;
      const float x = (at.x - d.record.position.x) / d.record.scale.x + pic.origin.x;
      const float y = (at.y - d.record.position.y) / d.record.scale.y + pic.origin.y;
      return pic.mask.hit(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    };
    std::vector<Face> faces;
    for (size_t i = 0; i < drawn.size(); ++i) {
      const Drawn& d = drawn[i];
      const Picture& pic = *d.button->picture;
      EXPECT_EQ(d.record.scale, (Vec2{1, 1}));
      Face face{d.mode, d.button, {}};
      for (int y = 0; y < pic.height; ++y) {
        for (int x = 0; x < pic.width; ++x) {
          if (!pic.mask.hit(x, y)) continue;
          const Vec2 at =
              d.record.position + Vec2{x + 0.5f - pic.origin.x, y + 0.5f - pic.origin.y};
          bool covered = false;
          for (size_t j = i + 1; j < drawn.size() && !covered; ++j)
            covered = solid_at(drawn[j], at);
          if (!covered) face.points.push_back(at);
        }
      }
      faces.push_back(std::move(face));
    }
    return faces;
  }

  static constexpr int k_grid = 6;  // units between the faces' tapped pixels

  // Taps `at` and says how the pause ends: its exit mode once the button's action has run (a
  // curtain over the pause, or the stage back), -1 when nothing followed.
  int tap_and_see(Vec2 at) {
    tap(at, 0, 1);
    for (int i = 0; i < 12; ++i) {
      if (scene().first<end_anim>() || scene().current_screen() != "rm_pause") {
        const pause* p = scene().first<pause>();
        return p ? static_cast<int>(p->exit_mode) : -1;
      }
      frames(1);
    }
    return -1;
  }
};

TEST_F(PauseFaces, EveryVisiblePixelOfAFaceActsAsItsButton) {
  open_by_back_key();
  const std::vector<Face> faces = visible_faces();
  ASSERT_EQ(faces.size(), 3u);
  mtPool& dispatcher = *scene().first<mtPool>();
  size_t pixels = 0;
  for (const Face& face : faces) {
    // Even the face drawn first keeps most of itself.
    EXPECT_GT(face.points.size(), 9000u) << face.mode;
    for (Vec2 at : face.points) {
      ASSERT_EQ(dispatcher.touch_target_at(at), face.button)
          << "mode " << face.mode << " at " << at.x << "," << at.y;
      ++pixels;
    }
  }
  EXPECT_GT(pixels, 30000u);
}

TEST_F(PauseFaces, TapsOnTheFacesLeadWhereTheirButtonsDo) {
  open_by_back_key();
  std::vector<Face> faces = visible_faces();
  ASSERT_EQ(faces.size(), 3u);
  // The faces on a grid of a few units, and the green Play face where it lies over Home.
  std::vector<std::pair<Vec2, int>> taps{{{570, 390}, static_cast<int>(pause::Exit::carry_on)},
                                         {{572, 410}, static_cast<int>(pause::Exit::carry_on)}};
  for (const Face& face : faces)
    for (Vec2 at : face.points)
      if (static_cast<int>(at.x) % k_grid == 0 && static_cast<int>(at.y) % k_grid == 0)
        taps.push_back({at, face.mode});
  int tapped = 0;
  for (const auto& [at, mode] : taps) {
    const int ended = tap_and_see(at);
    ASSERT_EQ(ended, mode) << "tap at " << at.x << "," << at.y;
    // Home closes a curtain over the pause; play and retry go straight back to the stage.
    ASSERT_EQ(scene().count<end_anim>() == 1, mode == static_cast<int>(pause::Exit::home));
    ++tapped;
    // Back to a pause over the stage for the next tap.
    if (mode == static_cast<int>(pause::Exit::home)) {
      for (int i = 0; i < 400 && scene().current_screen() != "rm_menu"; ++i) frames(1);
      ASSERT_EQ(scene().current_screen(), "rm_menu");
      game->globals.room_pre = k_stage;
      change_screen_directly(*game, k_stage);
      frames(1);
    }
    for (int i = 0; i < 60 && (scene().current_screen() != k_stage || transition_running(*game));
         ++i)
      frames(1);
    ASSERT_EQ(scene().current_screen(), k_stage);
    if (mode == static_cast<int>(pause::Exit::carry_on)) {
      EXPECT_FALSE(platform->audio.paused());
    }
    open_by_back_key();
  }
  EXPECT_GT(tapped, 100);
}

}  // namespace
}  // namespace wk::game
