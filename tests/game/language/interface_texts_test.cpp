// The interface texts: a text for every key in every language, one picture per key rendered in the
// current language (fitted texts inside their boxes), and fresh pictures after a language change.
#include <gtest/gtest.h>

#include "game/language/interface_texts.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

class InterfaceTexts : public testing::GameFixture {};

// Code points of a UTF-8 text.
std::u32string decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

TEST_F(InterfaceTexts, EveryKeyHasATextInEveryLanguageAndEveryPictureFitsItsPlace) {
  for (std::string_view code : language_codes) {
    SCOPED_TRACE(std::string(code));
    game->globals.current_mod = std::string(code);
    render_interface_texts(*game);
    for (const InterfaceText& row : interface_texts) {
      SCOPED_TRACE(std::string(row.key));
      EXPECT_FALSE(get_loc_text(*game, row.key).empty());
      PictureRef p = interface_text_picture(*game, row.key);
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(p->usable());
      EXPECT_EQ(p->origin, (Vec2{p->width / 2.0f, p->height / 2.0f}));
      if (row.fitted()) {
        EXPECT_LE(p->width, row.width);
        EXPECT_LE(p->height, row.height);
      } else {
        EXPECT_LE(p->width, row.width);  // wrapped at its width
      }
    }
  }
}

TEST_F(InterfaceTexts, NoLanguageChosenOrAnUnknownOneReadsEnglish) {
  for (const char* code : {"XX", "xx", "", "../en"}) {
    game->globals.current_mod = code;
    EXPECT_EQ(get_loc_text(*game, "exit"), "Are you sure you want to quit?") << code;
    EXPECT_EQ(interface_text_style(interface_texts[0], code).font, "fonts/NotoSans-Bold.ttf");
  }
  game->globals.current_mod = "de";
  EXPECT_EQ(get_loc_text(*game, "exit"), "Bist du sicher, dass du aufhören willst?");
  EXPECT_EQ(get_loc_text(*game, "no_such_key"), "");
  EXPECT_GT(logs.count(LogLevel::warning, "no_such_key"), 0u);
}

TEST_F(InterfaceTexts, AChangeOfLanguageReleasesTheOldPicturesAndRendersNewOnes) {
  game->globals.current_mod = "en";
  render_interface_texts(*game);
  PictureRef old_ok = interface_text_picture(*game, "ok");
  ASSERT_NE(old_ok, nullptr);
  EXPECT_EQ(old_ok->name, "<text ok en>");

  game->globals.current_mod = "ru";
  render_interface_texts(*game);
  EXPECT_TRUE(old_ok->released);
  PictureRef ok = interface_text_picture(*game, "ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->name, "<text ok ru>");
  EXPECT_FALSE(ok->released);
  EXPECT_EQ(scene().count<interface_text_store>(), 1u);

  // The pictures last through screen changes, which release every loaded picture.
  open_screen("rm_elsewhere", nullptr);
  frames(2);
  EXPECT_TRUE(interface_text_picture(*game, "ok") == ok && ok->usable());
}

TEST_F(InterfaceTexts, EachLanguageIsRenderedInItsOwnScriptsFontAndDirection) {
  const InterfaceText& plain = interface_texts[0];
  const InterfaceText* link = nullptr;
  const InterfaceText* boxed = nullptr;
  for (const InterfaceText& row : interface_texts) {
    if (row.style == interface_style_link) link = &row;
    if (row.fitted()) boxed = &row;
  }
  ASSERT_TRUE(link && boxed);
  struct Case {
    const char* code;
    const char* plain_font;
    const char* link_font;
    bool rtl;
  };
  for (const Case& c : {
           Case{"en", "fonts/NotoSans-Bold.ttf", "fonts/NotoSans-Regular.ttf", false},
           Case{"ar", "fonts/NotoSansArabic-Bold.ttf", "fonts/NotoSansArabic-Regular.ttf", true},
           Case{"fa", "fonts/NotoSansArabic-Bold.ttf", "fonts/NotoSansArabic-Regular.ttf", true},
           Case{"he", "fonts/NotoSansHebrew-Bold.ttf", "fonts/NotoSansHebrew-Regular.ttf", true},
           Case{"hi", "fonts/NotoSansDevanagari-Bold.ttf", "fonts/NotoSansDevanagari-Regular.ttf",
                false},
           Case{"th", "fonts/NotoSansThai-Bold.ttf", "fonts/NotoSansThai-Regular.ttf", false},
           Case{"zh", "fonts/NotoSansCJK-Bold.ttc", "fonts/NotoSansCJK-Regular.ttc", false},
       }) {
    SCOPED_TRACE(c.code);
    const TextStyle p = interface_text_style(plain, c.code);
    EXPECT_EQ(p.font, c.plain_font);
    EXPECT_EQ(p.right_to_left, c.rtl);
    EXPECT_EQ(p.box_width, plain.width);
    EXPECT_EQ(p.box_height, plain.height);
    EXPECT_EQ(p.size, plain.size);
    EXPECT_EQ(interface_text_style(*link, c.code).font, c.link_font);
    // Characters a script's face lacks come from Noto Sans of the same weight.
    const bool latin = std::string_view(c.plain_font) == "fonts/NotoSans-Bold.ttf";
    ASSERT_EQ(p.fallbacks.size(), latin ? 0u : 1u);
    if (!latin) {
      EXPECT_EQ(p.fallbacks[0].font, "fonts/NotoSans-Bold.ttf");
      EXPECT_EQ(interface_text_style(*link, c.code).fallbacks.at(0).font,
                "fonts/NotoSans-Regular.ttf");
    }
    const TextStyle b = interface_text_style(*boxed, c.code);
    EXPECT_EQ(b.box_width, boxed->width);
    EXPECT_EQ(b.box_height, boxed->height);
  }
}

// Right-to-left texts are shaped as one right-to-left run. That is only right while they hold no
// left-to-right letters or digits (a Latin "OK" inside Arabic would come out as "KO"), so the
// table is held to it here instead of reordering mixed runs at run time.
TEST_F(InterfaceTexts, RightToLeftTextsHoldNoLeftToRightRuns) {
  for (const char* code : {"ar", "fa", "he"}) {
    const size_t column = interface_text_column(code);
    for (const InterfaceText& row : interface_texts) {
      for (char32_t cp : decode(row.text[column])) {
        const bool latin_or_digit = (cp >= U'0' && cp <= U'9') || (cp >= U'A' && cp <= U'Z') ||
                                    (cp >= U'a' && cp <= U'z') || (cp >= 0xC0 && cp <= 0x24F);
        EXPECT_FALSE(latin_or_digit) << code << " " << row.key;
      }
    }
  }
}

}  // namespace
}  // namespace wk::game
