// The soak's watchdog on a dead hall: the monkey must fail a run whose hall looks normal but
// answers nothing, whether touch stays frozen with nothing under way or the taps land on nothing
// that leads anywhere.
#include <gtest/gtest.h>

#include "app/bot/monkey.h"
#include "game/frame/mt_pool.h"
#include "game/frame/navigation.h"
#include "game/frame/touch_object.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

// Holds touch frozen for as long as it lives, as a curtain gone astray would.
struct stray_freeze : GameObject {
  void on_create() override { scene().first<mtPool>()->hold_freeze(*this); }
};

// An invisible sheet over the whole hall that swallows every touch.
struct dead_glass : touch_object {
  std::optional<Rect> touch_box() const override { return Rect{-1000, -1000, 4000, 4000}; }
};

class MonkeyWatchdog : public testing::GameFixture {
 protected:
  // Plays the monkey on the hall until its watchdog or `limit` frames; the reason it gave.
  std::string play_hall(const std::function<void(Scene&)>& spoil, int limit = 60 * 60 * 20) {
    game->globals.setting["intro_enable"] = 0;
    change_screen_directly(*game, "rm_menu");
    frames(2);
    spoil(scene());
    bot::Monkey monkey(3, 1000000);
    for (int i = 0; i < limit && !monkey.stalled(); ++i) {
      monkey.before_frame(*engine, platform->input);
      frames(1);
      monkey.after_frame(*engine);
    }
    EXPECT_EQ(scene().current_screen(), "rm_menu");
    return monkey.stall_reason();
  }
};

TEST_F(MonkeyWatchdog, FailsAHallWhoseTouchStaysFrozen) {
  EXPECT_EQ(play_hall([](Scene& s) { s.create<stray_freeze>({0, 0}, 0); }), "frozen");
  EXPECT_EQ(logs.count(LogLevel::error, "touch frozen"), 1u);
}

TEST_F(MonkeyWatchdog, FailsAHallWhoseDoorsAndButtonLeadNowhere) {
  EXPECT_EQ(play_hall([](Scene& s) { s.create<dead_glass>({0, 0}, -200000); }), "hall");
  EXPECT_EQ(logs.count(LogLevel::error, "no screen change"), 1u);
}

TEST_F(MonkeyWatchdog, LeavesAHallThatAnswersAlone) {
  // Five minutes of the monkey in a working hall: it leaves the hall and nothing is reported.
  game->globals.setting["intro_enable"] = 0;
  change_screen_directly(*game, "rm_menu");
  frames(2);
  bot::Monkey monkey(3, 1000000);
  bool left = false;
  for (int i = 0; i < 5 * 60 * 60 && !left; ++i) {
    monkey.before_frame(*engine, platform->input);
    frames(1);
    monkey.after_frame(*engine);
    left = scene().current_screen() != "rm_menu" && scene().current_screen() != "rm_swap";
  }
  EXPECT_TRUE(left);
  EXPECT_FALSE(monkey.stalled()) << monkey.stall_reason();
}

}  // namespace
}  // namespace wk::game
