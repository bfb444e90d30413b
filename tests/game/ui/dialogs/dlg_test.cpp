// The dialog windows as a child or a parent meets them on the menu: the dark layer first, the
// window a frame later, each way of answering each kind, and the goodbye before the game ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/bg_table.h"
#include "game/frame/btn_close.h"
#include "game/frame/navigation.h"
#include "game/frame/screen_locker.h"
#include "game/frame/ui_pictures_table.h"
#include "game/language/interface_texts.h"
#include "game/ui/dialogs/dialogs_table.h"
#include "game/ui/dialogs/dlg.h"
#include "game/ui/dialogs/dlg_btn.h"
#include "game/ui/dialogs/dlg_face.h"
#include "game/ui/dialogs/dlg_pic.h"
#include "game/ui/dialogs/dlg_text.h"
#include "game/ui/dialogs/lang_dialogs.h"
#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/fake_ogg.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

constexpr Vec2 centre{512, 287.5f};
constexpr Vec2 dark_layer{60, 60};                        // beside every window
constexpr Vec2 close_spot{512 + 370, 287.5f - 207 + 30};  // the exit window's close button
constexpr double goodbye_seconds = 1.0;

class Dialogs : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    for (const DialogPictureSpec& p : dialog_pictures) write_png(p.path, p.width, p.height);
    write_png(close_button_picture.path, close_button_picture.width, close_button_picture.height);
    for (int i = 1; i <= dlg_goodbye_count; ++i) {
      ASSERT_TRUE(testing::write_fake_ogg(
          data.path() / "en" / ("goodbye_" + std::to_string(i) + ".ogg"), goodbye_seconds));
    }
    for (const char* s : {"snd_button", "snd_msc_menu"})
      ASSERT_TRUE(testing::write_fake_ogg(data.path() / "sounds" / (std::string(s) + ".ogg"), 5));
    game->globals.current_mod = "en";
    game->globals.setting["intro_enable"] = 0;
    render_interface_texts(*game);
    install_dialogs(*game);
    change_screen_directly(*game, "rm_menu");
    frames(bg_back_key_delay_frames + 1);  // the background hears the back key from now on
  }
  void write_png(std::string_view path, int w, int h) {
    Pixels px{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
    auto png = encode_png(px);
    ASSERT_TRUE(write_file_atomically(data.path() / std::string(path),
                                      std::string(png.begin(), png.end())));
  }
  // Opens a dialog the way its creator does and lets it show its window.
  dlg& open(std::string_view kind) {
    open_dlg(*game, kind);
    frames(2);
    return *scene().first<dlg>();
  }
  void back() {
    key(Key::back);
    frames(2);  // the back key reaches its object one frame after the press
  }
  void tap_button(size_t i) {
    auto buttons = scene().all<dlg_btn>();
    ASSERT_LT(i, buttons.size());
    tap(buttons[i]->pos, 0, 1);
    frames(10);  // the press animation, then the action
  }
  bool any_dialog_left() {
    return scene().count<dlg>() + scene().count<dlg_btn>() + scene().count<dlg_text>() +
               scene().count<dlg_pic>() + scene().count<screen_locker>() +
               scene().count<btn_close>() + scene().count<dlg_face>() >
           0;
  }
  size_t goodbyes_heard() {
    size_t n = 0;
    for (const std::string& p : platform->audio.played()) n += p.rfind("en/goodbye_", 0) == 0;
    return n;
  }
  bool ended() const { return platform->device.end_requested(); }
  bool drawn(std::string_view name) {
    for (const DrawRecord& r : platform->renderer.last_frame())
      if (r.name == name && r.opacity > 0) return true;
    return false;
  }
};

TEST_F(Dialogs, LeavingTheWindowOnTheMenuAsksNothing) {
  // Only a stage pauses when its window is left; the menu's back key would ask to quit.
  platform->input.lose_focus();
  frames(3);
  EXPECT_FALSE(any_dialog_left());
  EXPECT_EQ(scene().current_screen(), "rm_menu");
}

TEST_F(Dialogs, TheBackKeyOnTheMenuShowsTheDarkLayerFirstAndTheWindowAFrameLater) {
  key(Key::back);
  frames(1);
  ASSERT_EQ(scene().count<dlg>(), 0u);
  frames(1);  // the back key arrives: the dialog is made in this frame
  dlg* d = scene().first<dlg>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->name, "exit");
  EXPECT_TRUE(drawn("<screen locker>"));
  EXPECT_FALSE(drawn(dlg_window_picture.path));
  EXPECT_FALSE(drawn(close_button_picture.path));
  EXPECT_EQ(scene().count<dlg_btn>() + scene().count<dlg_text>(), 0u);

  frames(1);
  EXPECT_TRUE(drawn(dlg_window_picture.path));
  EXPECT_TRUE(drawn(close_button_picture.path));
  EXPECT_TRUE(drawn("<text exit en>"));
  EXPECT_TRUE(drawn("<text ok en>"));
  EXPECT_FLOAT_EQ(d->scale.x, 0.9f);
  EXPECT_EQ(d->depth, -11113);
  ASSERT_EQ(scene().count<dlg_btn>(), 1u);
  const dlg_btn& ok = *scene().first<dlg_btn>();
  EXPECT_EQ(ok.pos, (centre + Vec2{0, 120}));
  EXPECT_EQ(ok.depth, -11114);
  EXPECT_EQ(scene().first<dlg_text>()->pos, (centre + Vec2{0, -50}));
  EXPECT_EQ(scene().first<dlg_text>()->depth, -11115);
  EXPECT_EQ(scene().first<screen_locker>()->depth, -11112);
  EXPECT_EQ(scene().first<btn_close>()->pos, close_spot);
}

TEST_F(Dialogs, TheNoConnectionDialogShowsItsPictureTextAndButtonWhereTheyBelong) {
  open("no_inet");
  ASSERT_EQ(scene().count<dlg_pic>(), 1u);
  EXPECT_EQ(scene().first<dlg_pic>()->pos, (centre + Vec2{0, -70}));
  EXPECT_EQ(scene().first<dlg_pic>()->depth, -11116);
  EXPECT_EQ(scene().first<dlg_text>()->pos, (centre + Vec2{0, 30}));
  EXPECT_TRUE(drawn("<text no_internet en>"));
  EXPECT_TRUE(drawn(dlg_no_inet_picture.path));
  // Taps on the text, the picture and the window away from the button are absorbed.
  tap(centre + Vec2{0, 30}, 0, 1);
  tap(centre + Vec2{0, -70}, 0, 1);
  tap(centre + Vec2{-300, 150}, 0, 1);
  EXPECT_EQ(scene().count<dlg>(), 1u);
}

// Each way of answering each kind: closes it, starts the goodbye, or does nothing.
enum class Answer { back_key, dark_layer, close_button, first_button };
enum class Outcome { closed, goodbye, stays };
struct AnswerCase {
  std::string_view kind;
  Answer answer;
  Outcome outcome;
};

TEST_F(Dialogs, EachWayOfAnsweringEachKindDoesWhatThatKindPromises) {
  const AnswerCase cases[] = {
      {"exit", Answer::back_key, Outcome::goodbye},
      {"exit", Answer::dark_layer, Outcome::closed},
      {"exit", Answer::close_button, Outcome::closed},
      {"exit", Answer::first_button, Outcome::goodbye},
      {"no_inet", Answer::back_key, Outcome::closed},
      {"no_inet", Answer::dark_layer, Outcome::closed},
      {"no_inet", Answer::close_button, Outcome::closed},
      {"no_inet", Answer::first_button, Outcome::closed},
      {"start_lang", Answer::back_key, Outcome::stays},
      {"start_lang", Answer::dark_layer, Outcome::stays},
      {"start_lang", Answer::close_button, Outcome::stays},  // it has none: the tap lands beside
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " answer " + std::to_string(static_cast<int>(c.answer)));
    const size_t goodbyes_before = goodbyes_heard();
    open(c.kind);
    switch (c.answer) {
      case Answer::back_key:
        back();
        break;
      case Answer::dark_layer:
        tap(dark_layer, 0, 1);
        break;
      case Answer::close_button:
        tap(close_spot, 0, 1);
        frames(10);
        break;
      case Answer::first_button:
        tap_button(0);
        break;
    }
    switch (c.outcome) {
      case Outcome::closed:
        EXPECT_FALSE(any_dialog_left());
        EXPECT_EQ(goodbyes_heard(), goodbyes_before);
        break;
      case Outcome::goodbye:
        EXPECT_EQ(goodbyes_heard(), goodbyes_before + 1);
        EXPECT_FALSE(ended());  // not before the line has been said
        break;
      case Outcome::stays:
        EXPECT_EQ(scene().count<dlg>(), 1u);
        EXPECT_EQ(scene().count<dlg_btn>(), 3u);
        break;
    }
    // Start over on a fresh menu for the next case.
    change_screen_directly(*game, "rm_menu");
    frames(bg_back_key_delay_frames + 1);
    ASSERT_FALSE(any_dialog_left());
    ASSERT_FALSE(ended());
  }
}

TEST_F(Dialogs, QuittingSaysOneOfTheGoodbyesWithDeadButtonsThenEndsTheProgram) {
  open("exit");
  tap_button(0);
  ASSERT_EQ(goodbyes_heard(), 1u);
  const std::string& line = platform->audio.played().back();
  EXPECT_TRUE(line == "en/goodbye_1.ogg" || line == "en/goodbye_2.ogg" ||
              line == "en/goodbye_3.ogg")
      << line;
  for (const dlg_btn* b : scene().all<dlg_btn>()) EXPECT_FALSE(b->mt_enable);
  for (const btn_close* b : scene().all<btn_close>()) EXPECT_FALSE(b->mt_enable);
  // Neither the button again nor the back key starts a second goodbye or cuts this one short.
  tap_button(0);
  back();
  EXPECT_EQ(goodbyes_heard(), 1u);
  EXPECT_FALSE(ended());
  EXPECT_EQ(scene().count<dlg>(), 1u);
  frames(static_cast<int>(goodbye_seconds * 60) + 15);
  EXPECT_TRUE(ended());
}

TEST_F(Dialogs, ATapBesideTheWindowDuringTheGoodbyeEndsTheProgramAtOnce) {
  open("exit");
  back();
  ASSERT_EQ(goodbyes_heard(), 1u);
  ASSERT_FALSE(ended());
  tap(dark_layer, 0, 1);
  EXPECT_TRUE(ended());
}

TEST_F(Dialogs, WithSoundOffConfirmingEndsTheProgramAtOnce) {
  game->globals.sound = 0;
  open("exit");
  auto buttons = scene().all<dlg_btn>();
  ASSERT_EQ(buttons.size(), 1u);
  tap(buttons[0]->pos, 0, 1);
  frames(9);  // the press animation; the action comes at its end
  EXPECT_TRUE(ended());
  EXPECT_EQ(goodbyes_heard(), 0u);
}

TEST_F(Dialogs, APressTwiceDuringItsAnimationActsOnce) {
  open("exit");
  const Vec2 at = scene().first<dlg_btn>()->pos;
  tap(at, 0, 1);
  frames(3);
  tap(at, 0, 1);
  frames(20);
  EXPECT_EQ(goodbyes_heard(), 1u);
}

TEST_F(Dialogs, ClosingRemovesEveryDialogOpenedOverEachOther) {
  open("no_inet");
  open("exit");
  ASSERT_EQ(scene().count<dlg>(), 2u);
  ASSERT_EQ(scene().count<screen_locker>(), 2u);
  tap(close_spot, 0, 1);  // the topmost close button
  frames(10);
  EXPECT_FALSE(any_dialog_left()) << "no dark layer may be left behind to block the screen";
  // The menu is reachable again: the back key opens a new exit dialog.
  back();
  EXPECT_EQ(scene().count<dlg>(), 1u);
}

TEST_F(Dialogs, TheLanguageDialogHasNoCloseButtonAndHandsItsButtonsToTheLanguageScreen) {
  int retries = 0, english = 0;
  dlg& made = open_dlg(*game, "start_lang");
  made.on_retry_download = [&] { ++retries; };
  made.on_def_lang = [&] { ++english; };
  frames(2);
  dlg& d = *scene().first<dlg>();
  EXPECT_FLOAT_EQ(d.scale.x, 1.0f);
  EXPECT_EQ(scene().count<btn_close>(), 0u);
  auto buttons = scene().all<dlg_btn>();
  ASSERT_EQ(buttons.size(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(buttons[static_cast<size_t>(i)]->pos,
              (centre + Vec2{dlg_start_lang_spacing * static_cast<float>(i - 1), 140}));
  for (const char* label : {"<text retry en>", "<text play_in_english en>",
                            "<text download_another en>", "<text no_internet en>"})
    EXPECT_TRUE(drawn(label)) << label;
  tap_button(0);
  EXPECT_EQ(retries, 1);
  tap_button(1);
  EXPECT_EQ(english, 1);
  EXPECT_EQ(scene().count<dlg>(), 1u);  // those two are the language screen's to answer
  tap_button(2);                        // another language: back to the language buttons
  EXPECT_FALSE(any_dialog_left());
}

TEST_F(Dialogs, ALanguageButtonWithNobodyToAnswerItClosesTheDialogInsteadOfStayingDead) {
  open("start_lang");
  tap_button(0);
  EXPECT_FALSE(any_dialog_left());
}

// The toast speaks the language the dialog speaks, at most once in three seconds.
TEST_F(Dialogs, TheNetworkToastIsInTheDialogsLanguage) {
  for (const char* code : {"th", "de", "XX"}) {
    SCOPED_TRACE(code);
    platform->device.toasts.clear();
    game->globals.current_mod = code;
    render_interface_texts(*game);
    open("start_lang");
    game->globals.current_mod = "en";  // as the language screen restores it
    toast_through_dialog(*game);
    toast_through_dialog(*game);
    ASSERT_EQ(platform->device.toasts.size(), 1u);
    EXPECT_EQ(platform->device.toasts[0], check_connection_toast[interface_text_column(code)]);
    frames(3 * 60 + 1);
    toast_through_dialog(*game);
    EXPECT_EQ(platform->device.toasts.size(), 2u);
    close_every_dialog(scene());
    frames(2);
  }
}

TEST_F(Dialogs, AnOpenDialogShowsTheTextsOfTheLanguageTheyWereLastRenderedIn) {
  open("no_inet");
  game->globals.current_mod = "de";
  render_interface_texts(*game);
  frames(1);
  EXPECT_TRUE(drawn("<text no_internet de>"));
  EXPECT_TRUE(drawn("<text ok de>"));
  EXPECT_FALSE(drawn("<text ok en>"));
}

}  // namespace
}  // namespace wk::game
