// Usage events as the analytics extension receives them: the parameter chains, the session and
// where-the-child-is reports every ten seconds, and the way into and out of screens and
// workshops, including the pause, which ends no visit.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/analytics/metric_control.h"
#include "game/analytics/metric_table.h"
#include "game/analytics/send_event.h"
#include "game/frame/btn_pause.h"
#include "game/frame/navigation.h"
#include "game/frame/pause_table.h"
#include "platform/headless/scripted_extensions.h"
#include "platform/ini.h"
#include "support/fake_ogg.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

// Parameters nest from the left: the last one becomes the string value and each earlier one a key
// around it. A lone parameter becomes a key with an empty value, and no parameters give an empty
// text.
TEST(EventParameters, ChainsOfZeroToSixParametersNestOneKeyObjects) {
  const struct {
    std::initializer_list<EventParam> params;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{"a"}, R"({"a":""})"},
      {{"a", "b"}, R"({"a":"b"})"},
      {{"a", "b", "c"}, R"({"a":{"b":"c"}})"},
      {{"a", "b", "c", "d"}, R"({"a":{"b":{"c":"d"}}})"},
      {{"a", "b", "c", "d", "e"}, R"({"a":{"b":{"c":{"d":"e"}}}})"},
      {{"a", "b", "c", "d", "e", "f"}, R"({"a":{"b":{"c":{"d":{"e":"f"}}}}})"},
      // Whole numbers, also given as floating point, carry no decimal part.
      {{3}, R"({"3":""})"},
      {{"funnel", 5.0}, R"({"funnel":"5"})"},
      {{"x", 2.5}, R"({"x":"2.5"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(event_parameter_text(c.params), c.text);
  // Seven parameters give no text at all, which a caller can tell from the empty but present text
  // of an empty chain.
  EXPECT_FALSE(event_parameter_text({"a", "b", "c", "d", "e", "f", "g"}));
}

TEST(EventParameters, QuotesAndBackslashesStayInsideTheirParameter) {
  const std::string odd = R"(say "hi" \ bye)";
  ScriptedExtensions ext;
  send_event(ext, "ads_counter", {odd, "x\"y"});
  send_event(ext, "too_many", {1, 2, 3, 4, 5, 6, 7});
  send_event(ext, "session");
  ASSERT_EQ(ext.requests().size(), 2u);  // seven parameters send nothing
  // Reading the text back and comparing values checks that the quoting survives, however the
  // escapes are spelled.
  const auto parsed = nlohmann::json::parse(ext.requests()[0].args["params"].get<std::string>());
  EXPECT_EQ(parsed, (nlohmann::json{{odd, "x\"y"}}));
  // An event without parameters has no "params" key at all, not an empty one; sent() below relies
  // on a default for this.
  EXPECT_EQ(ext.requests()[1].args, (nlohmann::json{{"name", "session"}}));
}

// Ten seconds at 60 frames a second. A stretch of 600 frames holds one tick wherever it starts, so
// tests need not line up with the controller's clock.
constexpr int k_tick = 600;

// Tests read events from the requests the platform's extensions recorded. They usually call sent()
// to drop what came before, take a step, then call sent() again to see that step's events alone.
class Analytics : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    override_screens();
  }
  // Plain screens under the game's names, so only the analytics controller reacts to them.
  void override_screens() {
    // A new Game needs these registered again, as the restart test does. "rm_8_solid_1" is left
    // out, so AnalyticsPause gets the real stage.
    for (const char* name : {"rm_menu", "rm_8_solid_0", "rm_8_stuffed_0", "rm_8_stuffed_1",
                             "rm_langSel", "rm_parental"})
      scene().register_screen({name, {1024, 575}, nullptr});
  }
  // The change is only requested here; the one frame carries it out. A failed ASSERT leaves this
  // helper, not the calling test.
  void go(const char* screen) {
    game->change_screen(screen, false);
    frames(1);
    ASSERT_EQ(scene().current_screen(), screen);
  }
  // Events sent since the last call, as name and parameter text.
  std::vector<std::pair<std::string, std::string>> sent() {
    std::vector<std::pair<std::string, std::string>> out;
    const auto& all = platform->extensions.requests();
    // The position moves past requests for other methods too, so each request is looked at once.
    // It counts from the start of the recorded list, which therefore must not be cleared during a
    // test.
    for (; seen_ < all.size(); ++seen_) {
      if (all[seen_].method != analytics_method) continue;
      out.emplace_back(all[seen_].args["name"], all[seen_].args.value("params", ""));
    }
    return out;
  }
  static bool has(const std::vector<std::pair<std::string, std::string>>& events,
                  const std::string& name, const std::string& params = "") {
    // Name and text must match exactly, but order and repeats don't matter; tests that care about
    // order compare the whole list instead.
    return std::find(events.begin(), events.end(), std::make_pair(name, params)) != events.end();
  }
  std::string run() const { return std::to_string(game->globals.run_count); }
  size_t seen_ = 0;
};

TEST_F(Analytics, TheSessionStartsWithItsNumber) {
  const auto events = sent();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], std::make_pair(std::string("new_session"), std::string()));
  EXPECT_EQ(events[1].first, "session_numb");
  // The run number is the key: in run 3 the text is {"3":""}.
  EXPECT_EQ(events[1].second, R"({")" + run() + R"(":""})");
}

TEST_F(Analytics, AWorkshopVisitIsReportedInOrderAndDiscoveredOncePerDevice) {
  sent();
  go("rm_menu");
  auto events = sent();
  // Leaving comes before arriving. The user flow nests run, position of the screen left, its
  // reported name and the ticks spent there: here screen 1 with 0 ticks. Reported names can differ
  // from screen names, as "rm_menu" and "rm_menu_doors" do.
  EXPECT_EQ(events,
            (decltype(events){{"funnel", R"({"rm_fixture":{"end":"0"}})"},
                              {"user_flow", R"({")" + run() + R"(":{"1":{"rm_fixture":"0"}}})"},
                              {"discovered", R"({"rm_menu_doors":""})"},
                              {"funnel", R"({"rm_menu_doors":{"enter":"0"}})"}}));
  frames(k_tick);
  events = sent();
  EXPECT_TRUE(has(events, "session"));
  EXPECT_TRUE(has(events, "10_counter", R"({"rm_menu_doors":""})"));

  go("rm_8_solid_0");
  events = sent();
  // The first stage of a workshop enters both the stage and the workshop. The menu was the second
  // screen and saw one tick, hence "2" and "1".
  EXPECT_EQ(events,
            (decltype(events){{"funnel", R"({"rm_menu_doors":{"end":"0"}})"},
                              {"user_flow", R"({")" + run() + R"(":{"2":{"rm_menu_doors":"1"}}})"},
                              {"discovered", R"({"rm_1_solid_intro":""})"},
                              {"funnel", R"({"rm_1_solid_intro":{"enter":"0"}})"},
                              {"funnel", R"({"rm_1_solid":{"enter":"0"}})"}}));
  // Inside a workshop one tick is reported twice, for the stage and for the workshop.
  frames(k_tick);
  events = sent();
  EXPECT_TRUE(has(events, "10_counter", R"({"rm_1_solid_intro":""})"));
  EXPECT_TRUE(has(events, "10_counter", R"({"rm_1_solid":""})"));

  go("rm_menu");
  events = sent();
  EXPECT_TRUE(has(events, "funnel", R"({"rm_1_solid":{"end":"0"}})"));
  EXPECT_FALSE(has(events, "discovered", R"({"rm_menu_doors":""})"));
  EXPECT_TRUE(has(events, "funnel", R"({"rm_menu_doors":{"enter":"0"}})"));

  const IniFile ini = IniFile::load(platform->storage, "metric.ini");
  // The file remembers discoveries under the screen's own name, not the reported one. The count of
  // 2 comes from the two stretches of 600 frames above.
  EXPECT_EQ(ini.get_int("discovered", "rm_8_solid_0"), 1);
  EXPECT_EQ(ini.get_int("new_mnt", "lifetime_10sec"), 2);

  // A later run on the same device: the ticks go on counting, nothing is discovered again.
  game.reset();
  // The old game is reset first because a plain assignment would build the new one while the old
  // still lived on the same engine. The storage is shared, so "metric.ini" carries over.
  game = std::make_unique<Game>(*engine,
                                GameOptions{.start_screen = "rm_fixture", .direct_start = true});
  game->start();
  override_screens();
  EXPECT_EQ(game->globals.lifetime_10sec, 2);
  sent();
  go("rm_menu");
  go("rm_8_solid_0");
  events = sent();
  EXPECT_FALSE(has(events, "discovered", R"({"rm_menu_doors":""})"));
  EXPECT_FALSE(has(events, "discovered", R"({"rm_1_solid_intro":""})"));
}

TEST_F(Analytics, MinutesAndScreensCountIntoFunnelAndUserFlow) {
  game->globals.run_count = 3;
  // The loop starts and ends on "rm_parental", so each step is a real change. With "rm_fixture" as
  // the first screen, these are the second to the sixth.
  for (int i = 0; i < 5; ++i) go(i % 2 ? "rm_menu" : "rm_parental");  // five screens
  // Run time counts minutes of 3600 frames; the limit of six minutes ends the loop even if the
  // count never gets to 5.
  for (int i = 0; i < 6 * 3600 && game->globals.run_time < 5; ++i) frames(1);
  ASSERT_EQ(game->globals.run_time, 5);
  sent();
  go("rm_8_stuffed_1");  // the seventh screen
  EXPECT_TRUE(has(sent(), "funnel", R"({"rm_2_stuffed_coloring":{"enter":"5"}})"));
  // Four ticks are 40 seconds, so the visit reports "4" in the user flow while the minute in the
  // funnel stays 5.
  frames(4 * k_tick);
  go("rm_menu");
  const auto events = sent();
  EXPECT_TRUE(has(events, "user_flow", R"({"3":{"7":{"rm_2_stuffed_coloring":"4"}}})"));
  EXPECT_TRUE(has(events, "funnel", R"({"rm_2_stuffed":{"end":"5"}})"));
}

TEST_F(Analytics, TheLanguageScreenReportsWhetherALanguageWasChosenAndTheDevicesLanguage) {
  platform->device.lang = "de";
  // "XX" counts as no language chosen. The inner value is the device's language in both reports,
  // even when the game itself is set to "en".
  game->globals.current_mod = "XX";
  go("rm_langSel");
  sent();
  frames(k_tick);
  EXPECT_TRUE(has(sent(), "10_counter", R"({"rm_language":{"no_locale":"de"}})"));
  game->globals.current_mod = "en";
  frames(k_tick);
  EXPECT_TRUE(has(sent(), "10_counter", R"({"rm_language":{"default":"de"}})"));
}

// A damaged or hostile "metric.ini" may hold any number of ticks: what the game counts on is
// clamped, with one warning, and counting on from it never overflows.
TEST_F(Analytics, TicksStoredAtTheEdgesOfTheirTypeAreClampedBeforeCountingOn) {
  struct Case {
    const char* stored;
    long long loaded;
    size_t warnings;
  };
  // The fourth row fixes the limit at 274877906944: one below it loads unchanged and without a
  // warning. Negative counts load as 0.
  const Case cases[] = {
      {"9223372036854775807", metric_max_lifetime_ticks, 1},
      {"-9223372036854775808", 0, 1},
      {"-1", 0, 1},
      {"274877906943", metric_max_lifetime_ticks - 1, 0},
      {"99999999999999999999999", 0, 0},  // not a number the file can hold: as if absent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    game.reset();
    // Written while no game exists, so that no running game can save its own count over it before
    // the next start reads it.
    ASSERT_TRUE(platform->storage.write_text(
        "metric.ini", std::string("[new_mnt]\nlifetime_10sec = ") + c.stored + "\n"));
    logs.lines.clear();
    game = std::make_unique<Game>(*engine,
                                  GameOptions{.start_screen = "rm_fixture", .direct_start = true});
    game->start();
    EXPECT_EQ(game->globals.lifetime_10sec, c.loaded);
    EXPECT_EQ(logs.count(LogLevel::warning, "lifetime_10sec"), c.warnings);
    frames(2 * k_tick);
    // Counting stops at the limit: from one below it, two ticks raise the count by only one, and
    // from the limit it stays put.
    const long long counted = std::min(c.loaded + 2, metric_max_lifetime_ticks);
    EXPECT_EQ(game->globals.lifetime_10sec, counted);
    EXPECT_EQ(IniFile::load(platform->storage, "metric.ini").get_int("new_mnt", "lifetime_10sec"),
              counted);
  }
}

// A real stage with its pause button: pausing, playing on and starting again end no visit.
class AnalyticsPause : public Analytics {
 protected:
  static constexpr const char* k_stage = "rm_8_solid_1";
  void SetUp() override {
    Analytics::SetUp();
    // The name is turned into a std::string for the comparison, since == on two char pointers
    // would compare addresses, not text.
    for (const char* name : {"snd_button", "snd_curtain", "snd_msc_game", "snd_msc_menu"})
      ASSERT_TRUE(testing::write_fake_ogg(data.path() / "sounds" / (std::string(name) + ".ogg"),
                                          name == std::string("snd_button") ? 0.2 : 30));
    go("rm_menu");
    game->change_screen(k_stage, false);
    frames(1);
    ASSERT_EQ(scene().current_screen(), k_stage);
    frames(200);  // the opening curtain
    sent();
  }
  void pause_stage() {
    ASSERT_NE(scene().first<btnPause>(), nullptr);
    tap(scene().first<btnPause>()->pos, 0, 1);
    frames(9);
    ASSERT_EQ(scene().current_screen(), "rm_pause");
  }
};

TEST_F(AnalyticsPause, PauseAndRestartReportNothingAndHomeEndsTheStageAndTheWorkshop) {
  pause_stage();
  // The pause screen becomes the current one, yet the stage's visit stays open and keeps receiving
  // the ticks.
  frames(k_tick);  // ticks on the pause count for the paused stage
  auto events = sent();
  EXPECT_TRUE(has(events, "10_counter", R"({"rm_1_solid_assembling":""})"));
  EXPECT_FALSE(has(events, "funnel", R"({"rm_1_solid_assembling":{"end":"0"}})"));
  tap(pause_position + pause_play.offset, 0, 1);
  frames(12);
  ASSERT_EQ(scene().current_screen(), k_stage);
  events = sent();
  // Playing on must send no funnel event whatever its parameters, so only the name is compared.
  for (const auto& e : events) EXPECT_NE(e.first, "funnel") << e.second;

  pause_stage();
  tap(pause_position + pause_retry.offset, 0, 1);
  frames(60);
  ASSERT_EQ(scene().current_screen(), k_stage);
  events = sent();
  EXPECT_FALSE(has(events, "funnel", R"({"rm_1_solid_assembling":{"enter":"0"}})"));
  EXPECT_FALSE(has(events, "discovered", R"({"rm_1_solid_assembling":""})"));

  // The restarted stage gets the same 200 frames for its opening curtain as in SetUp before the
  // pause button is tapped.
  frames(200);
  pause_stage();
  sent();
  tap(pause_position + pause_home.offset, 0, 1);
  // The way home takes a varying number of frames, so this waits for the menu, but for at most
  // 400.
  for (int i = 0; i < 400 && scene().current_screen() != "rm_menu"; ++i) frames(1);
  ASSERT_EQ(scene().current_screen(), "rm_menu");
  events = sent();
  // Home closes the stage and its workshop and then enters the menu. The minutes read "0" because
  // the test runs for well under 3600 frames.
  EXPECT_TRUE(has(events, "funnel", R"({"rm_1_solid_assembling":{"end":"0"}})"));
  EXPECT_TRUE(has(events, "funnel", R"({"rm_1_solid":{"end":"0"}})"));
  EXPECT_TRUE(has(events, "funnel", R"({"rm_menu_doors":{"enter":"0"}})"));
}

}  // namespace
}  // namespace wk::game
