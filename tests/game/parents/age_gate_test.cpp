// The age gate as an adult meets it: the consent service asks, the next menu entry shows the
// gate, a year is chosen on the wheel by taps and flicks, and the confirmed age reaches the
// consent service and analytics. The consent state is reported once per installation.
#include <gtest/gtest.h>

#include <cmath>

#include "game/analytics/send_event.h"
#include "game/parents/age_input_btn.h"
#include "game/parents/age_input_controller.h"
#include "game/parents/age_input_list.h"
#include "game/parents/age_input_table.h"
#include "game/parents/age_input_window.h"
#include "game/parents/cap_btn.h"
#include "game/parents/captcha.h"
#include "game/screens.h"
#include "platform/ini.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

constexpr Vec2 k_centre = age_window_position;

class AgeGate : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    platform->extensions.on_query("consent_state", [](const nlohmann::json&) {
      return nlohmann::json{{"state", "granted"}};
    });
  }
  void consent_says(const char* action) {
    platform->extensions.push_message({{"id", "consent"}, {"type", "cmp"}, {"action", action}});
    frames(1);
  }
  void enter_menu() {
    game->change_screen(screen_menu, false);
    frames(2);
  }
  age_input_window* window() { return scene().first<age_input_window>(); }
  age_input_list* wheel() { return scene().first<age_input_list>(); }
  void settle() {
    for (int i = 0; i < 200 && wheel() && wheel()->glide_spd != 0; ++i) frames(1);
  }
  Vec2 button(age_input_btn::Kind kind) {
    const float dx =
        kind == age_input_btn::Kind::ok ? age_wheel_button_dx - 10 : -age_wheel_button_dx + 10;
    return k_centre + Vec2{dx, age_wheel_button_dy};
  }
  // Opens the gate through the consent service and the menu.
  void open_gate() {
    consent_says("age_gate");
    enter_menu();
    ASSERT_EQ(scene().current_screen(), screen_age_input);
    ASSERT_NE(window(), nullptr);
  }
  std::vector<std::string> ads_events() {
    std::vector<std::string> out;
    for (const auto& r : platform->extensions.requests())
      if (r.method == analytics_method && r.args["name"] == "ads_counter")
        out.push_back(r.args.value("params", ""));
    return out;
  }
  const ScriptedExtensions::Request* last_request(const std::string& method) {
    const ScriptedExtensions::Request* found = nullptr;
    for (const auto& r : platform->extensions.requests())
      if (r.method == method) found = &r;
    return found;
  }
  int year() const { return age_current_year(*game); }
};

TEST_F(AgeGate, TheMenuDivertsOnceToTheGateAndATappedYearReachesTheConsentService) {
  enter_menu();
  EXPECT_EQ(scene().current_screen(), screen_menu);  // nobody asked yet
  open_gate();
  EXPECT_TRUE(platform->audio.paused());
  EXPECT_EQ(ads_events(), std::vector<std::string>{R"({"age_gate":"age_request"})"});

  tap(k_centre, 1, 1);  // the year field opens the wheel on the empty row
  ASSERT_NE(wheel(), nullptr);
  EXPECT_EQ(wheel()->row_text(wheel()->age), "----");
  frames(age_wheel_button_wait);
  tap(button(age_input_btn::Kind::ok), 1, 1);
  ASSERT_NE(wheel(), nullptr);  // OK on "----" does nothing

  tap(k_centre + Vec2{0, age_row_space}, 1, 1);  // the row below the band comes into it
  settle();
  ASSERT_NE(wheel(), nullptr);
  EXPECT_EQ(wheel()->age, age_empty_row + 1);
  EXPECT_EQ(std::fmod(wheel()->offset, age_row_space), 0);
  EXPECT_EQ(wheel()->row_text(wheel()->age), std::to_string(year() - 14));
  tap(button(age_input_btn::Kind::ok), 1, 1);
  EXPECT_EQ(wheel(), nullptr);
  EXPECT_FALSE(window()->start);
  EXPECT_EQ(window()->age, 14);
  EXPECT_EQ(window()->chosen_year(), year() - 14);

  tap(k_centre + Vec2{0, age_confirm_dy}, 1, 1);
  frames(12);
  EXPECT_EQ(scene().current_screen(), screen_menu);
  EXPECT_FALSE(platform->audio.paused());
  const auto* given = last_request("consent_set_age");
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(given->args, (nlohmann::json{{"age", 14}}));
  const auto events = ads_events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1], R"({"age_gate":{"age_input":"14"}})");
  EXPECT_EQ(events[2], R"({"age_gate":{"adult":"1"}})");

  // Asked again in the same run: the gate is not shown again.
  consent_says("age_gate");
  EXPECT_EQ(game->globals.show_age_window, Globals::AgeGate::shown);
  enter_menu();
  EXPECT_EQ(scene().current_screen(), screen_menu);
}

TEST_F(AgeGate, ConfirmWithoutAYearOpensTheWheelAndTheRowAboveTheEmptyOneIsAChild) {
  open_gate();
  tap(k_centre + Vec2{0, age_confirm_dy}, 1, 1);
  frames(12);
  ASSERT_NE(wheel(), nullptr);
  EXPECT_EQ(scene().current_screen(), screen_age_input);

  tap(k_centre - Vec2{0, age_row_space}, 1, 1);
  settle();
  EXPECT_EQ(wheel()->row_text(wheel()->age), std::to_string(year() - 13));
  frames(age_wheel_button_wait);
  tap(button(age_input_btn::Kind::ok), 1, 1);
  EXPECT_EQ(window()->age, 13);

  // Reopened, the wheel starts on the chosen year and has no empty row any more.
  tap(k_centre, 1, 1);
  ASSERT_NE(wheel(), nullptr);
  EXPECT_FALSE(wheel()->first_choose);
  EXPECT_EQ(wheel()->total_years, age_rows_again);
  EXPECT_EQ(wheel()->row_text(wheel()->age), std::to_string(year() - 13));
  for (int row = 0; row <= wheel()->total_years; ++row) EXPECT_NE(wheel()->row_text(row), "----");
  // The open wheel covers the confirm button: a tap on its far end confirms nothing.
  tap(k_centre + Vec2{-140, age_confirm_dy}, 1, 1);
  frames(12);
  EXPECT_EQ(scene().current_screen(), screen_age_input);
  ASSERT_NE(wheel(), nullptr);
  frames(age_wheel_button_wait);
  tap(button(age_input_btn::Kind::cancel), 1, 1);
  EXPECT_EQ(wheel(), nullptr);
  EXPECT_EQ(window()->age, 13);

  tap(k_centre + Vec2{0, age_confirm_dy}, 1, 1);
  frames(12);
  const auto events = ads_events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), R"({"age_gate":{"adult":"0"}})");
}

TEST_F(AgeGate, FlicksOfAnySpeedGlideToAStopExactlyOnARow) {
  open_gate();
  tap(k_centre, 1, 1);
  ASSERT_NE(wheel(), nullptr);
  for (const float stroke : {12.0f, 25.0f, 47.0f, 90.0f, -30.0f, -64.0f, 15.0f}) {
    const Vec2 from = k_centre + Vec2{0, 40};
    press(0, from);
    frames(1);
    for (int i = 1; i <= 3; ++i) {
      move(0, from - Vec2{0, stroke * i / 3});
      frames(1);
    }
    release(0, from - Vec2{0, stroke});
    frames(1);
    settle();
    ASSERT_NE(wheel(), nullptr);
    EXPECT_EQ(wheel()->glide_spd, 0) << stroke;
    EXPECT_EQ(std::fmod(wheel()->offset, age_row_space), 0) << stroke << " " << wheel()->offset;
    EXPECT_EQ(wheel()->age * age_row_space, wheel()->offset) << stroke;
  }
  // A hard flick down past the first row stops at the limit, on row 0.
  const Vec2 from = k_centre + Vec2{0, -60};
  press(0, from);
  frames(1);
  move(0, from + Vec2{0, 90});
  frames(1);
  release(0, from + Vec2{0, 90});
  frames(1);
  settle();
  EXPECT_EQ(wheel()->offset, 0);
  EXPECT_EQ(wheel()->row_text(0), std::to_string(year()));
}

TEST_F(AgeGate, ThePrivacyLinkOpensTheParentalGateFirstAndThePageOncePerPass) {
  open_gate();
  auto pages = [&] {
    size_t n = 0;
    for (const auto& r : platform->extensions.requests()) n += r.method == "open_page";
    return n;
  };
  const Vec2 link = age_link_offset + Vec2{10, 8};
  // A child's two taps: the first opens the gate, the second lands on its shield and closes it.
  tap(link, 1, 1);
  ASSERT_EQ(scene().count<captcha>(), 1u);
  EXPECT_EQ(ads_events().back(), R"({"age_gate":"policy_link"})");
  tap(link, 1, 1);
  EXPECT_EQ(scene().count<captcha>(), 0u);
  EXPECT_EQ(pages(), 0u);
  EXPECT_EQ(scene().current_screen(), screen_age_input);
  ASSERT_NE(window(), nullptr);

  // A wrong answer: no page.
  auto answer = [&](bool right) {
    tap(link, 1, 1);
    const captcha* gate = scene().first<captcha>();
    EXPECT_NE(gate, nullptr);
    if (gate == nullptr) return;
    const int sum = gate->num3;
    for (const capBtn* b : scene().all<capBtn>()) {
      if ((b->num == sum) != right) continue;
      tap(b->pos, 1, 1);
      break;
    }
    frames(12);  // the answer's press, then the gate's verdict
  };
  answer(false);
  EXPECT_EQ(scene().count<captcha>(), 0u);
  EXPECT_EQ(pages(), 0u);

  // The right answer: the page, once, and the age screen stays.
  answer(true);
  EXPECT_EQ(scene().count<captcha>(), 0u);
  ASSERT_EQ(pages(), 1u);
  EXPECT_NE(last_request("open_page")->args.value("page", "").find("privacy"), std::string::npos);
  EXPECT_EQ(scene().current_screen(), screen_age_input);
  frames(30);
  EXPECT_EQ(pages(), 1u);
}

TEST_F(AgeGate, TheConsentStateIsReportedOncePerInstallation) {
  consent_says("consent_get");
  consent_says("consent_get");
  EXPECT_EQ(ads_events(), std::vector<std::string>{R"({"consent":"granted"})"});
  EXPECT_EQ(IniFile::load(platform->storage, "consent_info").get_int("consent", "init"), 1);
  // Messages of other services, or without the consent type, change nothing.
  platform->extensions.push_message({{"id", "consent"}, {"action", "age_gate"}});
  platform->extensions.push_message({{"type", "cmp"}, {"action", 3}});
  frames(1);
  EXPECT_EQ(game->globals.show_age_window, Globals::AgeGate::not_asked);
}

}  // namespace
}  // namespace wk::game
