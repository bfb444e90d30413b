// The parents' area as a grown-up uses it: the sound and music switches, the language button and
// the page links.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/frame/end_anim.h"
#include "game/frame/modal_window.h"
#include "game/frame/navigation.h"
#include "game/frame/touch_object.h"
#include "game/language/interface_texts.h"
#include "game/parents/btn_music.h"
#include "game/parents/btn_sound.h"
#include "game/parents/parents_table.h"
#include "game/parents/policy_pages_table.h"
#include "game/screens.h"
#include "support/fake_ogg.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

constexpr std::string_view more_games = "https://example.org/more-games";

class ParentsArea : public testing::GameFixture {
 protected:
  void SetUp() override {
    game_options.other_games_url = std::string(more_games);
    GameFixture::SetUp();
    for (const char* s : {"snd_msc_menu", "snd_button"})
      ASSERT_TRUE(testing::write_fake_ogg(data.path() / "sounds" / (std::string(s) + ".ogg"), 40));
    game->globals.current_mod = "en";
    change_screen_directly(*game, "rm_parental");
    frames(1);
  }
  nlohmann::json saved() {
    return nlohmann::json::parse(platform->storage.read_text("setting.json").value_or("{}"));
  }
  size_t taps_heard() {
    size_t n = 0;
    for (const auto& p : platform->audio.played()) n += p.find("snd_button") != std::string::npos;
    return n;
  }
  const Globals& g() { return game->globals; }
};

TEST_F(ParentsArea, SoundOffSilencesEverythingAndIsSavedSoundOnBringsTheMusicBack) {
  tap(sound_switch_position, 1, 12);
  EXPECT_EQ(g().sound, 0);
  EXPECT_EQ(g().music, 0);
  EXPECT_EQ(saved()["sound"], 0);
  EXPECT_EQ(saved()["music"], 0);
  EXPECT_TRUE(scene().first<btnSound>()->picture->name.ends_with(sound_off_picture.path));
  EXPECT_FALSE(game->sounds.playing("snd_msc_menu"));
  const size_t before = taps_heard();
  tap(sound_switch_position, 1, 12);
  EXPECT_EQ(taps_heard(), before);  // the tap of the switch itself came while sound was off
  EXPECT_EQ(g().sound, 1);
  EXPECT_EQ(g().music, 1);
  EXPECT_EQ(saved()["sound"], 1);
  EXPECT_TRUE(game->sounds.playing("snd_msc_menu"));
}

TEST_F(ParentsArea, MusicOffIsRememberedBySoundOffAndOnAndMusicOnTurnsSoundOnToo) {
  tap(music_switch_position, 1, 12);
  EXPECT_EQ(g().music, 0);
  EXPECT_EQ(g().sound, 1);
  EXPECT_EQ(saved()["music"], 0);
  tap(sound_switch_position, 1, 12);
  tap(sound_switch_position, 1, 12);
  EXPECT_EQ(g().sound, 1);
  EXPECT_EQ(g().music, 0);  // as the music switch left it
  tap(sound_switch_position, 1, 12);
  EXPECT_EQ(g().sound, 0);
  tap(music_switch_position, 1, 12);
  EXPECT_EQ(g().music, 1);
  EXPECT_EQ(g().sound, 1);
  EXPECT_TRUE(scene().first<btnSound>()->picture->name.ends_with(sound_on_picture.path));
  EXPECT_TRUE(game->sounds.playing("snd_msc_menu"));
  EXPECT_EQ(saved()["sound"], 1);
  EXPECT_EQ(saved()["music"], 1);
}

TEST_F(ParentsArea, SoundOffThenLeavingForgetsTheMusicSwitchSoSoundOnKeepsMusicOff) {
  tap(sound_switch_position, 1, 12);
  change_screen_directly(*game, "rm_menu");
  frames(1);
  change_screen_directly(*game, "rm_parental");
  frames(1);
  tap(sound_switch_position, 1, 12);
  EXPECT_EQ(g().sound, 1);
  EXPECT_EQ(g().music, 0);
  EXPECT_FALSE(game->sounds.playing("snd_msc_menu"));
}

TEST_F(ParentsArea, TheLanguageButtonLeadsToTheLanguageScreen) {
  tap(lang_menu_position, 1, 12);
  frames(3 * 60);
  EXPECT_EQ(scene().current_screen(), "rm_langSel");
}

TEST_F(ParentsArea, TheBackKeyGoesToTheHallAtOnceWithoutATap) {
  const size_t before = taps_heard();
  key(Key::back);
  frames(3 * 60);
  EXPECT_EQ(scene().current_screen(), "rm_menu");
  EXPECT_EQ(taps_heard(), before);
}

// The policies are the game's own pages in the parent's language; the page of other games is the
// address the game was given.
TEST_F(ParentsArea, EachPageButtonSendsOneOpenPageRequestForItsPage) {
  struct Case {
    Vec2 at;
    const char* field;
    std::string value;
  };
  // A link is hit beside its words too: its touch area reaches 130 units to each side.
  for (const Case& c : {Case{privacy_link_position + Vec2{120, 0}, "page", "pages/privacy_en.html"},
                        Case{terms_link_position, "page", "pages/terms_en.html"},
                        Case{other_games_position, "url", std::string(more_games)}}) {
    const size_t before = platform->extensions.requests().size();
    tap(c.at, 1, 12);
    const auto& requests = platform->extensions.requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().method, "open_page");
    EXPECT_EQ(requests.back().args[c.field], c.value);
  }
  EXPECT_EQ(scene().current_screen(), "rm_parental");  // the game stays where it is
  game->globals.current_mod = "he";
  render_interface_texts(*game);
  change_screen_directly(*game, "rm_parental");
  frames(1);
  tap(privacy_link_position, 1, 12);
  EXPECT_EQ(platform->extensions.requests().back().args["page"], "pages/privacy_he.html");
}

// The whole row is the button: a tap on the word beside an icon presses it (tap sound and all)
// as a tap on the icon does. In a language that reads right to left the rows are mirrored across
// the window's face: the icon on the right, the word on its left. Between two rows nothing
// answers.
TEST_F(ParentsArea, AWordBesideItsIconPressesTheRowAndTheRowsMirrorRightToLeft) {
  struct Row {
    Vec2 icon;
    std::string_view key;
  };
  const Row rows[] = {{sound_switch_position, "sound"},
                      {music_switch_position, "music"},
                      {other_games_position, "other_games"},
                      {lang_menu_position, language_name_key}};
  for (const char* code : {"en", "ar", "he"}) {
    SCOPED_TRACE(code);
    game->globals.current_mod = code;
    render_interface_texts(*game);
    const bool rtl = std::string_view(code) != "en";
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.key));
      change_screen_directly(*game, "rm_parental");
      frames(1);
      const PictureRef word = interface_text_picture(*game, row.key);
      ASSERT_NE(word, nullptr);
      const float axis = parental_face.x + parental_face.w / 2;
      const float icon_x = rtl ? 2 * axis - row.icon.x : row.icon.x;
      // The icon pictures are 64 units wide; the word starts a gap beyond the icon's edge.
      const float near = 32 + parental_label_gap;
      const float dir = rtl ? -1.0f : 1.0f;
      // Nothing answers between this row and the next.
      const size_t taps_before = taps_heard();
      tap({icon_x + dir * (near + 4), row.icon.y + 45}, 1, 12);
      EXPECT_EQ(taps_heard(), taps_before);
      // The icon sits on its side of the face.
      EXPECT_EQ(rtl, icon_x > axis);
      for (float along : {0.1f, 0.9f}) {
        const int sound = g().sound, music = g().music;
        const size_t requests = platform->extensions.requests().size();
        const size_t before = taps_heard();
        const float at = icon_x + dir * (near + static_cast<float>(word->width) * along);
        tap({at, row.icon.y}, 1, 12);
        EXPECT_EQ(taps_heard(), before + (sound != 0 ? 1u : 0u)) << "word at " << along;
        if (row.key == "sound") {
          EXPECT_NE(g().sound, sound);
        }
        if (row.key == "music") {
          EXPECT_NE(g().music, music);
        }
        if (row.key == "other_games") {
          EXPECT_EQ(platform->extensions.requests().size(), requests + 1);
        }
        if (row.key == language_name_key) {
          frames(3 * 60);
          EXPECT_EQ(scene().current_screen(), "rm_langSel");
          change_screen_directly(*game, "rm_parental");
          frames(1);
        }
      }
    }
  }
}

TEST_F(ParentsArea, OnlyTheFirstVisitOfARunAsksForARatingAndLeavingAtOnceLosesIt) {
  auto ratings = [this] {
    size_t n = 0;
    for (const auto& r : platform->extensions.requests()) n += r.method == "rate_request";
    return n;
  };
  EXPECT_EQ(ratings(), 0u);  // the fixture's first visit came with rate unset
  for (int visit = 0; visit < 2; ++visit) {
    game->globals.rate = visit == 0 ? 1 : game->globals.rate;
    change_screen_directly(*game, "rm_parental");
    frames(25);
  }
  EXPECT_EQ(ratings(), 1u);
  game->globals.rate = 1;
  change_screen_directly(*game, "rm_parental");
  frames(5);
  change_screen_directly(*game, "rm_menu");
  frames(30);
  EXPECT_EQ(ratings(), 1u);
  EXPECT_EQ(game->globals.rate, 0);
}

// Every language's pages are shipped in the data, and a language without pages of its own (none
// chosen yet) reads the English ones.
TEST(ParentsPages, EveryLanguageHasItsPagesInTheData) {
  const std::filesystem::path data = WORKSHOP_DATA;
  if (!std::filesystem::exists(data / "pages")) GTEST_SKIP() << "no generated data";
  for (std::string_view code : language_codes) {
    for (PolicyPage p : {PolicyPage::privacy, PolicyPage::terms}) {
      const std::filesystem::path page = data / policy_page_path(p, code);
      EXPECT_TRUE(std::filesystem::exists(page)) << page;
    }
  }
  EXPECT_EQ(policy_page_path(PolicyPage::terms, "XX"), "pages/terms_en.html");
}

// Built without an address for other games, the parents' area shows no button that leads nowhere.
class ParentsAreaWithoutStorePage : public testing::GameFixture {};

TEST_F(ParentsAreaWithoutStorePage, ShowsNoOtherGamesButtonAndOpensNothingThere) {
  game_options.other_games_url = std::string();
  game.reset();
  game = std::make_unique<Game>(*engine, game_options);
  game->start();
  game->globals.current_mod = "en";
  change_screen_directly(*game, "rm_parental");
  frames(2);
  for (const DrawRecord& d : platform->renderer.last_frame())
    EXPECT_EQ(d.name.find(other_games_picture.path), std::string::npos);
  tap(other_games_position, 1, 12);
  tap(other_games_position + Vec2{80, 0}, 1, 12);
  for (const auto& r : platform->extensions.requests()) EXPECT_NE(r.method, "open_page");
}

// No page leaves the game from a screen a child can reach without the gate: taps all over the
// hall, the age screen and the language screen (closing every gate they open, never answering it)
// send no page request.
class PagesBehindTheGate : public testing::GameFixture {};

TEST_F(PagesBehindTheGate, NoTapOutsideTheParentsAreaOpensAPage) {
  game->globals.current_mod = "en";
  game->globals.setting["intro_enable"] = 0;
  auto pages = [&] {
    size_t n = 0;
    for (const auto& r : platform->extensions.requests()) n += r.method == "open_page";
    return n;
  };
  size_t gates = 0;
  for (const std::string_view screen : {screen_menu, screen_age_input, screen_language}) {
    // Back to the screen once whatever a tap started (a door's curtain into a stage, a
    // cross-fade) has played out and given touch back.
    auto enter = [&] {
      for (int i = 0; i < 600 && (transition_running(*game) || scene().first<end_anim>()); ++i)
        frames(1);
      change_screen_directly(*game, screen);
      frames(2);
    };
    enter();
    // The middle of everything that can be touched there, then a grid over the whole screen.
    std::vector<Vec2> taps;
    for (const touch_object* o : scene().all<touch_object>()) {
      const std::optional<Rect> box = o->touch_box();
      if (o->mt_enable && box && box->w < 1000)
        taps.push_back({box->x + box->w / 2, box->y + box->h / 2});
    }
    for (float y = 16; y < 575; y += 32)
      for (float x = 16; x < 1024; x += 32) taps.push_back({x, y});
    for (const Vec2 at : taps) {
      if (scene().current_screen() != screen || transition_running(*game)) enter();
      press(0, at);
      frames(1);
      release(0, at);
      frames(12);
      if (gate_open(scene())) {
        ++gates;
        key(Key::back);  // the gate closes, unanswered
        frames(3);
        ASSERT_FALSE(gate_open(scene()));
      }
      ASSERT_EQ(pages(), 0u) << screen << " at " << at.x << "," << at.y;
    }
  }
  EXPECT_GE(gates, 2u);  // the parents' button and the privacy link each opened one
}

}  // namespace
}  // namespace wk::game
