// The arithmetic gate in the hall, as a grown-up meets it: the parents' button opens it, the right
// answer slides into the parents' area, and anything else closes it and gives the hall back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "game/frame/btn_close.h"
#include "game/frame/modal_window.h"
#include "game/frame/mt_pool.h"
#include "game/frame/navigation.h"
#include "game/menu/btn_parental.h"
#include "game/menu/menu_ch_control.h"
#include "game/menu/menu_ch_door.h"
#include "game/parents/cap_btn.h"
#include "game/parents/captcha.h"
#include "game/parents/captcha_task.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

TEST(CaptchaTask, EverySumIsASmallDigitWithFourDistinctAnswersExactlyOneRight) {
  Random random(11);
  for (int i = 0; i < 10000; ++i) {
    const CaptchaTask t = draw_captcha_task(random);
    ASSERT_GE(t.num1, 1);
    ASSERT_GE(t.num2, 1);
    ASSERT_EQ(t.num3, t.num1 + t.num2);
    const std::set<int> distinct(t.answers.begin(), t.answers.end());
    ASSERT_EQ(distinct.size(), 4u);
    ASSERT_EQ(std::count(t.answers.begin(), t.answers.end(), t.num3), 1);
    for (int a : t.answers) ASSERT_TRUE(a >= 2 && a <= 9) << a;
  }
  EXPECT_EQ(captcha_task_string({3, 4, 7, {}}), "3 + 4 = ?");
}

// A child who reads digits but cannot add does no better than a blind guess: the right answer's
// value and place are flat, and no way of choosing without adding passes more than chance.
TEST(CaptchaTask, NoWayOfChoosingWithoutAddingPassesMoreThanChance) {
  constexpr int gates = 100000;
  Random random(2024);
  std::map<int, int> by_value;
  std::array<int, 4> by_place{};
  std::map<std::string, int> passed;
  for (int i = 0; i < gates; ++i) {
    const CaptchaTask t = draw_captcha_task(random);
    const auto& a = t.answers;
    const size_t place = static_cast<size_t>(std::find(a.begin(), a.end(), t.num3) - a.begin());
    ++by_value[t.num3];
    ++by_place[place];
    auto pass = [&](const std::string& name, size_t tapped) { passed[name] += tapped == place; };
    pass("biggest", static_cast<size_t>(std::max_element(a.begin(), a.end()) - a.begin()));
    pass("smallest", static_cast<size_t>(std::min_element(a.begin(), a.end()) - a.begin()));
    const auto eight = std::find(a.begin(), a.end(), 8);
    pass("always 8 (else the first)",
         eight != a.end() ? static_cast<size_t>(eight - a.begin()) : size_t{0});
    for (size_t at = 0; at < a.size(); ++at) pass("place " + std::to_string(at), at);
    // A digit that the question does not show, else the first button.
    size_t unseen = 0;
    for (size_t k = 0; k < a.size(); ++k)
      if (a[k] != t.num1 && a[k] != t.num2) {
        unseen = k;
        break;
      }
    pass("a digit not in the question", unseen);
  }
  ASSERT_EQ(by_value.size(), 8u);  // every answer from 2 to 9
  for (const auto& [value, n] : by_value) {
    EXPECT_GE(value, 2);
    EXPECT_LE(value, 9);
    EXPECT_NEAR(static_cast<double>(n) / gates, 1.0 / 8, 0.01) << value;
  }
  for (size_t at = 0; at < by_place.size(); ++at)
    EXPECT_NEAR(static_cast<double>(by_place[at]) / gates, 0.25, 0.01) << at;
  ASSERT_EQ(passed.size(), 8u);
  for (const auto& [strategy, n] : passed)
    EXPECT_LE(static_cast<double>(n) / gates, 0.27) << strategy;
}

class Gate : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game->globals.current_mod = "en";
    game->dialogs.open = [this](Game&, std::string_view kind) { dialogs.emplace_back(kind); };
  }
  void enter_menu(int intro_enable) {
    game->globals.setting["intro_enable"] = intro_enable;
    change_screen_directly(*game, "rm_menu");
    frames(1);
  }
  // Taps the parents' button and lets its press play out.
  captcha* open_gate() {
    tap(btn_parental_position, 1, 1);
    frames(10);
    return scene().first<captcha>();
  }
  capBtn* answer(bool right) {
    const captcha* gate = scene().first<captcha>();
    for (capBtn* b : scene().all<capBtn>())
      if ((b->num == gate->num3) == right) return b;
    return nullptr;
  }
  bool gate_gone() {
    return scene().count<captcha>() == 0 && scene().count<capBtn>() == 0 &&
           scene().count<screen_locker>() == 0 && scene().count<btn_close>() == 0;
  }
  menu_ch_control& menu() { return *scene().first<menu_ch_control>(); }

  std::vector<std::string> dialogs;
};

TEST_F(Gate, TheParentsButtonOpensAGateWithFourAnswersInARowAndTheRightOneSlidesIntoTheArea) {
  enter_menu(0);
  captcha* gate = open_gate();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->depth, modal_window::k_depth);
  const auto buttons = scene().all<capBtn>();
  ASSERT_EQ(buttons.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(buttons[i]->pos.x, 512 - 225 + 150 * static_cast<float>(i));
    EXPECT_FLOAT_EQ(buttons[i]->pos.y, 287.5f + 100);
  }
  EXPECT_EQ(gate->task_string,
            std::to_string(gate->num1) + " + " + std::to_string(gate->num2) + " = ?");
  tap(answer(true)->pos, 1, 1);
  frames(10);
  EXPECT_TRUE(gate_gone());
  frames(3 * 60);
  EXPECT_EQ(scene().current_screen(), "rm_parental");
}

// Every way of closing without the right answer leaves the hall as it was.
TEST_F(Gate, AWrongAnswerATapBesideTheWindowTheCloseButtonAndTheBackKeyEachCloseIt) {
  enum class Way { wrong_answer, beside, close_button, back_key };
  for (Way way : {Way::wrong_answer, Way::beside, Way::close_button, Way::back_key}) {
    SCOPED_TRACE(static_cast<int>(way));
    enter_menu(0);
    ASSERT_NE(open_gate(), nullptr);
    for (menu_ch_door* d : scene().all<menu_ch_door>()) d->mt_enable = false;
    switch (way) {
      case Way::wrong_answer:
        tap(answer(false)->pos, 1, 1);
        break;
      case Way::beside:
        tap({20, 560}, 1, 1);
        break;
      case Way::close_button:
        tap(scene().first<btn_close>()->pos, 1, 1);
        break;
      case Way::back_key:
        key(Key::back);
        frames(3);
        break;
    }
    frames(10);
    EXPECT_TRUE(gate_gone());
    // menu_ready ran again: the doors are live and hints are due.
    for (menu_ch_door* d : scene().all<menu_ch_door>()) EXPECT_TRUE(d->mt_enable);
    EXPECT_TRUE(menu().timer_running(menu_ch_control::k_timer_hint));
    EXPECT_EQ(scene().current_screen(), "rm_menu");
  }
  EXPECT_TRUE(dialogs.empty());  // the back key went to the gate, not to the exit dialog
}

TEST_F(Gate, ClosingItBeforeTheIntroductionBringsTheIntroductionBackOneSecondLater) {
  enter_menu(1);
  ASSERT_TRUE(menu().timer_running(menu_ch_control::k_timer_intro));
  ASSERT_NE(open_gate(), nullptr);
  EXPECT_FALSE(menu().timer_running(menu_ch_control::k_timer_intro));  // cancelled by the press
  frames(6 * 60);
  EXPECT_FALSE(scene().first<mtPool>()->mt_freeze());  // no introduction under the gate
  tap(answer(false)->pos, 1, 1);
  frames(10);
  EXPECT_TRUE(gate_gone());
  EXPECT_TRUE(menu().timer_running(menu_ch_control::k_timer_intro));
  frames(60);
  EXPECT_TRUE(scene().first<mtPool>()->mt_freeze());  // the fairy introduces the hall now
}

TEST_F(Gate, ASecondAnswerDuringTheFirstOnesPressIsIgnored) {
  enter_menu(0);
  captcha* gate = open_gate();
  ASSERT_NE(gate, nullptr);
  capBtn* wrong = answer(false);
  capBtn* right = answer(true);
  press(0, right->pos);
  frames(1);
  release(0, right->pos);
  press(1, wrong->pos);
  frames(1);
  release(1, wrong->pos);
  frames(12);
  frames(3 * 60);
  EXPECT_EQ(scene().current_screen(), "rm_parental");
}

}  // namespace
}  // namespace wk::game
