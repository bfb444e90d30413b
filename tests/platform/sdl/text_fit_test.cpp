// Every written word of the game with its real fonts: each text fits the box it has on screen in
// every language, every character has a glyph in its font chain, and the parents' area, the age
// gate and the exit dialog keep their touch areas apart however long the words are.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "game/frame/view.h"
#include "game/game.h"
#include "game/language/interface_texts.h"
#include "game/language/lang_screen_table.h"
#include "game/parents/age_drawing.h"
#include "game/parents/age_input_btn.h"
#include "game/parents/age_input_link.h"
#include "game/parents/age_input_list.h"
#include "game/parents/age_input_table.h"
#include "game/parents/age_input_window.h"
#include "game/parents/age_texts_table.h"
#include "game/parents/parents_table.h"
#include "game/screens.h"
#include "game/ui/dialogs/dialogs_table.h"
#include "game/ui/dialogs/dlg.h"
#include "game/ui/dialogs/dlg_btn.h"
#include "game/ui/dialogs/dlg_pic.h"
#include "game/ui/dialogs/dlg_text.h"
#include "platform/file_storage.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_text.h"
#include "runtime/engine.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace wk::testing {
namespace {

const std::filesystem::path k_data = WORKSHOP_DATA;

std::string utf8_of(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) out += "U+" + std::to_string(static_cast<unsigned>(c)) + " ";
  return out;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

Rect bounds_of(const Picture& p, Vec2 at) {
  return picture_bounds(p, at, {1, 1}, 0);
}

// Only reads the fonts of the generated data; its private folder is the test's own (a storage
// clears leftover temporary files in its private folder, which must never be a folder others
// write in).
struct Fonts {
  testing::TempDir folder;
  FileStorage storage{k_data, folder.path()};
  SdlText text{storage};
};

// The game on the headless platform with the generated data and the desktop's text raster.
class TextFit : private Fonts, public GameFixture {
 protected:
  TextFit() : GameFixture({1024, 575}, k_data, &this->Fonts::text) {}
  void SetUp() override {
    if (!std::filesystem::exists(k_data / SdlText::k_default_font))
      GTEST_SKIP() << "no generated data with fonts";
    GameFixture::SetUp();
  }
  void language(std::string_view code) {
    game->globals.current_mod = std::string(code);
    game::render_interface_texts(*game);
  }
  void open(std::string_view screen) {
    engine->scene().request_screen(screen);
    engine->scene().apply_screen_change();
    frames(2);
  }
  // Touch areas of the objects of type T that take touches now.
  template <class T>
  std::vector<Rect> touch_areas() {
    std::vector<Rect> out;
    for (T* o : engine->scene().all<T>())
      if (o->alive() && o->mt_enable)
        if (auto box = o->touch_box()) out.push_back(*box);
    return out;
  }
  static void expect_apart(const std::vector<Rect>& areas) {
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size(); ++j)
        EXPECT_FALSE(overlap(areas[i], areas[j])) << "touch areas " << i << " and " << j;
  }

  SdlText& text = Fonts::text;
};

TEST_F(TextFit, EveryInterfaceTextFitsItsBoxAndHasEveryGlyphInEveryLanguage) {
  for (std::string_view code : game::language_codes) {
    SCOPED_TRACE(std::string(code));
    language(code);
    const size_t column = game::interface_text_column(code);
    for (const game::InterfaceText& row : game::interface_texts) {
      SCOPED_TRACE(std::string(row.key));
      const TextStyle style = game::interface_text_style(row, code);
      EXPECT_EQ(text.missing_glyphs(row.text[column], style), U"")
          << utf8_of(text.missing_glyphs(row.text[column], style));
      PictureRef p = game::interface_text_picture(*game, row.key);
      ASSERT_NE(p, nullptr);
      EXPECT_LE(p->width, row.width);
      EXPECT_LE(p->height, row.height);
      // Fitting only shrinks what needs it: a text stays readable.
      EXPECT_GE(text.fitted_size(row.text[column], style), 14);
    }
    PictureRef name = game::interface_text_picture(*game, game::language_name_key);
    ASSERT_NE(name, nullptr);
    EXPECT_LE(name->width, game::parents_label_width);
    EXPECT_LE(name->height, game::parents_label_height);
  }
}

TEST_F(TextFit, TheAgeGatesTextsFitTheirPlacesAndHaveEveryGlyph) {
  using namespace game;
  struct Place {
    std::string_view AgeTexts::*text;
    float size;
    int width;
    int height;
  };
  const Place places[] = {
      {&AgeTexts::explanation, age_explanation_size, age_explanation_width,
       age_explanation_box_height},
      {&AgeTexts::ok, age_button_size, static_cast<int>(age_wheel_button_box.x),
       age_wheel_label_height},
      {&AgeTexts::cancel, age_button_size, static_cast<int>(age_wheel_button_box.x),
       age_wheel_label_height},
  };
  for (const AgeTexts& t : age_texts) {
    SCOPED_TRACE(std::string(t.lang));
    for (const Place& place : places) {
      const TextStyle style = age_text_style(place.size, place.width, place.height, t.lang);
      const Pixels p = text.render(t.*place.text, style);
      EXPECT_LE(p.width, place.width) << t.*place.text;
      EXPECT_LE(p.height, place.height) << t.*place.text;
    }
    for (std::string_view s : {t.explanation, t.confirm, t.privacy, t.year, t.ok, t.cancel})
      EXPECT_EQ(text.missing_glyphs(s, age_text_style(30, 300, 0, t.lang)), U"") << s;
  }
}

// The labels beside the parents' area's icons are one size in every language (a word is as big as
// it looks: Arabic's tall line box does not shrink it); the title too, where its plate allows.
TEST_F(TextFit, TheParentsLabelsAndTitleAreOneSizeAcrossLanguages) {
  for (std::string_view code : game::language_codes) {
    SCOPED_TRACE(std::string(code));
    const size_t column = game::interface_text_column(code);
    for (const game::InterfaceText& row : game::interface_texts) {
      if (row.key != "music" && row.key != "sound" && row.key != "other_games" &&
          row.key != "settings")
        continue;
      const int size = text.fitted_size(row.text[column], game::interface_text_style(row, code));
      if (row.key != "settings" || code == "ar" || code == "fa" || code == "tr" || code == "en" ||
          code == "hi")
        EXPECT_EQ(size, game::parents_label_size) << row.key;
      else
        EXPECT_GE(size, 28) << row.key;
    }
    const TextStyle name_style = game::language_name_style(code);
    EXPECT_EQ(text.fitted_size(game::language_name_text(code), name_style),
              game::parents_label_size);
  }
}

// Offline, a language whose pack is missing wears the no-connection mark as a badge on its
// button's corner: the mark covers neither the language's name nor the download mark.
TEST_F(TextFit, TheNoConnectionBadgeLeavesTheLanguagesNameReadable) {
  std::vector<std::string> codes;
  for (std::string_view c : game::language_codes)
    if (c != "en") codes.emplace_back(c);
  platform->extensions.on_query("pack_list",
                                [&](const nlohmann::json&) { return nlohmann::json(codes); });
  platform->extensions.on_query(
      "pack_state", [](const nlohmann::json&) { return nlohmann::json(R"({"r":"not_ready"})"); });
  platform->device.network = false;
  language("en");
  game->globals.room_pre = "rm_parental";
  open(game::screen_language);
  frames(2);
  auto box = [](const DrawRecord& d) {
    return Rect{d.position.x - d.source.w * std::abs(d.scale.x) / 2,
                d.position.y - d.source.h * std::abs(d.scale.y) / 2,
                d.source.w * std::abs(d.scale.x), d.source.h * std::abs(d.scale.y)};
  };
  std::vector<Rect> badges, names, downloads;
  for (const DrawRecord& d : platform->renderer.last_frame_on(engine->frame_surface())) {
    if (d.name.ends_with(game::lang_no_wifi_picture.path)) badges.push_back(box(d));
    if (d.name.ends_with(game::lang_download_picture.path)) downloads.push_back(box(d));
    if (d.name.find("lang/") != std::string::npos && d.name.ends_with(".png") &&
        d.name.find("lang/ui/") == std::string::npos)
      names.push_back(box(d));
  }
  ASSERT_EQ(badges.size(), codes.size());
  ASSERT_EQ(names.size(), codes.size() + 1);  // English needs no pack
  for (const Rect& b : badges) {
    for (const Rect& n : names) EXPECT_FALSE(overlap(b, n)) << b.x << "," << b.y;
    for (const Rect& d : downloads) EXPECT_FALSE(overlap(b, d)) << b.x << "," << b.y;
  }
}

// Lines break where the language lets them: Japanese and Chinese between characters, with no
// spaces put in for it (the texts have none), other scripts between words.
TEST_F(TextFit, LinesBreakByTheLanguagesRulesWithoutSpacesPutIn) {
  for (std::string_view code : {"ja", "zh"}) {
    const size_t column = game::interface_text_column(code);
    for (const game::InterfaceText& row : game::interface_texts)
      EXPECT_EQ(row.text[column].find(' '), std::string_view::npos) << code << " " << row.key;
  }
  const game::InterfaceText& any_row = game::interface_texts[0];
  struct Case {
    std::string_view code;
    std::string_view text;
  };
  for (const Case& c :
       {Case{"ja", "インターネットに接続されていません"},
        Case{"zh", "请检查网络连接然后再试一次吧"}, Case{"en", "Download another language"}}) {
    SCOPED_TRACE(std::string(c.code));
    TextStyle style = game::interface_text_style(any_row, c.code);
    style.size = 30;
    style.box_width = style.box_height = 0;
    style.wrap_width = 0;
    const Pixels one_line = text.render(c.text, style);
    style.wrap_width = one_line.width * 2 / 3;
    const Pixels wrapped = text.render(c.text, style);
    EXPECT_LE(wrapped.width, style.wrap_width + 2);
    EXPECT_GT(wrapped.height, one_line.height * 3 / 2);  // two lines
  }
  // A word is never cut: "language" alone is wider than half the line, so it keeps its line.
  TextStyle latin = game::interface_text_style(any_row, "en");
  latin.size = 30;
  latin.box_width = latin.box_height = latin.wrap_width = 0;
  const Pixels word = text.render("language", latin);
  latin.wrap_width = word.width - 10;
  EXPECT_GE(text.render("language", latin).width, word.width - 2);
}

// The Hebrew bold face has no "?": the exit question takes it from the Latin face instead of
// ending in a missing-glyph box, and still reads right to left ("?" at the left end).
TEST_F(TextFit, AGlyphTheMainFaceLacksComesFromTheNextFaceOfTheChain) {
  const game::InterfaceText* exit_row = nullptr;
  for (const game::InterfaceText& row : game::interface_texts)
    if (row.key == "exit") exit_row = &row;
  ASSERT_NE(exit_row, nullptr);
  const std::string_view question = exit_row->text[game::interface_text_column("he")];
  ASSERT_EQ(question.back(), '?');
  const TextStyle chained = game::interface_text_style(*exit_row, "he");
  TextStyle alone = chained;
  alone.fallbacks.clear();
  EXPECT_EQ(text.missing_glyphs(question, alone), U"?");
  EXPECT_EQ(text.missing_glyphs(question, chained), U"");

  TextStyle one_line = chained;
  one_line.box_width = one_line.box_height = 0;
  const std::string_view words = question.substr(0, question.size() - 1);
  const Pixels whole = text.render(question, one_line);
  const Pixels without_mark = text.render(words, one_line);
  TextStyle latin = one_line;
  latin.font = "fonts/NotoSans-Bold.ttf";
  latin.fallbacks.clear();
  const Pixels mark = text.render("?", latin);
  EXPECT_NEAR(whole.width, without_mark.width + mark.width, 4);
  // The words' picture is the right-hand part of the whole; the mark stands on the left.
  int left_ink = 0;
  for (int y = 0; y < whole.height; ++y)
    for (int x = 0; x < mark.width; ++x)
      if (whole.alpha_at(x, y) > 128) ++left_ink;
  int mark_ink = 0;
  for (int y = 0; y < mark.height; ++y)
    for (int x = 0; x < mark.width; ++x)
      if (mark.alpha_at(x, y) > 128) ++mark_ink;
  EXPECT_NEAR(left_ink, mark_ink, mark_ink / 4 + 5);

  // Wrapped into its box it still fits and keeps the mark.
  const Pixels boxed = text.render(question, chained);
  EXPECT_LE(boxed.width, exit_row->width);
  EXPECT_LE(boxed.height, exit_row->height);
}

TEST_F(TextFit, TheParentsAreaKeepsItsLabelsOnTheFaceAndTheTitleOnItsPlate) {
  for (std::string_view code : game::language_codes) {
    SCOPED_TRACE(std::string(code));
    language(code);
    game->globals.room_pre = "rm_fixture";
    open(game::screen_parental);
    PictureRef title = game::interface_text_picture(*game, game::parental_title_key);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(
        inside(bounds_of(*title, game::parental_title_position), game::parental_title_plate));
    // Every label: one size (one height for one-line labels), one left edge, on the face.
    std::vector<Rect> labels;
    for (std::string_view key : {std::string_view("sound"), std::string_view("music"),
                                 game::language_name_key, std::string_view("other_games")}) {
      PictureRef p = game::interface_text_picture(*game, key);
      ASSERT_NE(p, nullptr) << key;
      labels.push_back({0, 0, static_cast<float>(p->width), static_cast<float>(p->height)});
    }
    const float left = game::sound_switch_position.x + 32 + game::parental_label_gap;
    for (const Rect& l : labels) {
      EXPECT_LE(left + l.w, game::parental_face.x + game::parental_face.w - 8);
      EXPECT_NEAR(l.h, labels[0].h, labels[0].h * 0.6f);
    }
    for (const Vec2 at :
         {game::music_switch_position, game::lang_menu_position, game::other_games_position})
      EXPECT_EQ(at.x, game::sound_switch_position.x);
    expect_apart(touch_areas<game::touch_object>());
  }
}

TEST_F(TextFit, TheAgeGateKeepsItsTextsApartAndCancelNeverConfirms) {
  for (const game::AgeTexts& t : game::age_texts) {
    SCOPED_TRACE(std::string(t.lang));
    language(t.lang);
    open(game::screen_age_input);
    auto* window = engine->scene().first<game::age_input_window>();
    auto* link = engine->scene().first<game::age_input_link>();
    ASSERT_TRUE(window && link && window->text_str && link->label);
    const Rect words =
        bounds_of(*window->text_str, window->pos + Vec2{0, game::age_explanation_dy});
    const Rect panel{window->pos.x - game::age_panel_size.x / 2,
                     window->pos.y - game::age_panel_size.y / 2, game::age_panel_size.x,
                     game::age_panel_size.y};
    EXPECT_TRUE(inside(words, panel));
    EXPECT_LT(words.y + words.h, window->pos.y - 51 - 2.5f);  // above the year field's line
    const Rect link_words = bounds_of(*link->label, link->pos);
    EXPECT_FALSE(overlap(link_words, words));
    EXPECT_LE(link_words.y + link_words.h, panel.y);  // in the margin above the panel
    expect_apart(touch_areas<game::touch_object>());

    // The wheel: Cancel and OK side by side, apart; every point of Cancel's words cancels.
    tap(window->pos, 1, 1);
    frames(game::age_wheel_button_wait + 1);
    game::age_input_btn* cancel = nullptr;
    game::age_input_btn* ok = nullptr;
    for (auto* b : engine->scene().all<game::age_input_btn>())
      (b->kind == game::age_input_btn::Kind::ok ? ok : cancel) = b;
    ASSERT_TRUE(cancel && ok && cancel->label && ok->label);
    EXPECT_FALSE(overlap(bounds_of(*cancel->label, cancel->pos), bounds_of(*ok->label, ok->pos)));
    EXPECT_LT(cancel->touch_box()->x + cancel->touch_box()->w, ok->touch_box()->x);
    const Rect cancel_words = bounds_of(*cancel->label, cancel->pos);
    for (float f : {0.05f, 0.5f, 0.95f}) {
      auto* list = engine->scene().first<game::age_input_list>();
      if (!list) {
        tap(window->pos, 1, 1);
        frames(game::age_wheel_button_wait + 1);
        list = engine->scene().first<game::age_input_list>();
      }
      ASSERT_NE(list, nullptr);
      // Bring a year into the band first, so that an OK would take it.
      tap(list->pos + Vec2{0, game::age_row_space}, 1, 1);
      frames(60);
      // The wheel opened again has buttons of its own: find this one's Cancel afresh.
      game::age_input_btn* now_cancel = nullptr;
      for (auto* b : engine->scene().all<game::age_input_btn>())
        if (b->kind != game::age_input_btn::Kind::ok) now_cancel = b;
      ASSERT_NE(now_cancel, nullptr);
      tap({cancel_words.x + cancel_words.w * f, now_cancel->pos.y}, 1, 1);
      frames(2);
      EXPECT_EQ(engine->scene().first<game::age_input_list>(), nullptr) << f;
      EXPECT_TRUE(window->start) << "a tap on Cancel took a year at " << f;
    }
    open("rm_fixture");
  }
}

// Each dialog in each language: its text below the window's top and its picture, above its
// buttons; every button's label on the button's face; the buttons' touch areas apart.
TEST_F(TextFit, EveryDialogKeepsItsTextAndLabelsInTheirPlaces) {
  const float window_top = 287.5f - 460 * 0.9f / 2;
  for (std::string_view code : game::language_codes) {
    for (const char* kind : {"exit", "no_inet", "start_lang"}) {
      SCOPED_TRACE(std::string(code) + " " + kind);
      language(code);
      open("rm_fixture");
      game->open_dialog(kind);
      frames(3);
      auto* words = engine->scene().first<game::dlg_text>();
      ASSERT_TRUE(words && words->spr_text);
      const Rect text_box = bounds_of(*words->spr_text, words->pos);
      EXPECT_GT(text_box.y, window_top + 20);
      if (auto* pic = engine->scene().first<game::dlg_pic>(); pic && pic->picture) {
        EXPECT_FALSE(overlap(text_box, bounds_of(*pic->picture, pic->pos)));
      }
      std::vector<Rect> buttons;
      for (game::dlg_btn* b : engine->scene().all<game::dlg_btn>()) {
        ASSERT_TRUE(b->picture && b->spr);
        const Rect face = bounds_of(*b->picture, b->pos);
        EXPECT_LT(text_box.y + text_box.h, face.y);
        EXPECT_TRUE(inside(bounds_of(*b->spr, b->pos), face)) << b->label;
        buttons.push_back(face);
      }
      EXPECT_FALSE(buttons.empty());
      expect_apart(buttons);
      // Every button on the window's face, clear of its wooden frame.
      auto* window = engine->scene().first<game::dlg>();
      ASSERT_TRUE(window && window->picture);
      const Rect drawn = picture_bounds(*window->picture, window->pos, window->scale, 0);
      const float frame = game::dlg_window_frame * window->scale.x;
      const Rect face{drawn.x + frame, drawn.y + frame, drawn.w - 2 * frame, drawn.h - 2 * frame};
      for (const Rect& b : buttons) EXPECT_TRUE(inside(b, face)) << b.x << " " << b.w;
      game::close_every_dialog(engine->scene());
      frames(2);
    }
  }
}

}  // namespace
}  // namespace wk::testing
