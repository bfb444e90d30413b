// Text pictures with SDL_ttf: real glyphs, wrapping, fitting a box, font fallback, and shaping
// of right-to-left scripts.
#include "platform/sdl/sdl_text.h"
#include "platform/file_storage.h"
#include "sdl_test_platform.h"
#include "support/log_capture.h"

namespace wk::testing {
namespace {

int covered(const Pixels& p) {
  int n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.alpha_at(x, y) > 128) ++n;
  return n;
}

class SdlTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(k_sdl_test_data / SdlText::k_default_font))
      GTEST_SKIP() << "Noto fonts are not installed";
  }
  TempDir private_dir;
  FileStorage storage{k_sdl_test_data, private_dir.path()};
  SdlText text{storage};
};

TEST_F(SdlTextTest, DrawsGlyphsInTheStyleColour) {
  TextStyle style;
  style.size = 40;
  style.color = Color::from_rgb8(250, 100, 20);
  const Pixels p = text.render("Toy Workshop", style);
  EXPECT_GT(p.width, 150);
  EXPECT_GE(p.height, 40);
  EXPECT_GT(covered(p), 500);
  // Straight alpha: a fully covered pixel carries the style's colour itself.
  bool found = false;
  for (int y = 0; y < p.height && !found; ++y)
    for (int x = 0; x < p.width && !found; ++x)
      if (p.alpha_at(x, y) == 255) found = near(pixel(p, x, y), {250, 100, 20, 255}, 1);
  EXPECT_TRUE(found);

  TextStyle bigger = style;
  bigger.size = 80;
  EXPECT_GT(text.render("Toy Workshop", bigger).width, p.width * 3 / 2);
}

TEST_F(SdlTextTest, WrapsAndShrinksToFitABox) {
  const std::string words = "The fairy helps you paint the wooden toy car";
  TextStyle one_line;
  one_line.size = 40;
  const Pixels wide = text.render(words, one_line);

  TextStyle wrapped = one_line;
  wrapped.wrap_width = 300;
  const Pixels tall = text.render(words, wrapped);
  EXPECT_LE(tall.width, 300);
  EXPECT_GT(tall.height, wide.height * 2);
  // A short word is as wide as its letters, not as the wrapping width.
  EXPECT_NEAR(text.render("Hello", wrapped).width, text.render("Hello", one_line).width, 3);

  TextStyle boxed = one_line;
  boxed.box_width = 200;
  boxed.box_height = 60;
  const Pixels fitted = text.render(words, boxed);
  EXPECT_LE(fitted.width, 200);
  EXPECT_LE(fitted.height, 60);
  EXPECT_GT(covered(fitted), 100);
}

TEST_F(SdlTextTest, FallsBackToTheDefaultFontThenToOneClearPixel) {
  TextStyle style;
  style.font = "fonts/NoSuchFont.ttf";
  EXPECT_GT(covered(text.render("Hello", style)), 50);

  const Pixels empty = text.render("", style);
  EXPECT_EQ(empty.width, 1);
  EXPECT_EQ(empty.height, 1);
  EXPECT_EQ(empty.alpha_at(0, 0), 0);

  TempDir no_fonts;
  FileStorage bare{no_fonts.path(), private_dir.path()};
  SdlText without(bare);
  const Pixels nothing = without.render("Hello", style);
  EXPECT_EQ(nothing.width, 1);
  EXPECT_EQ(nothing.alpha_at(0, 0), 0);
}

TEST_F(SdlTextTest, AFontTheDataLacksComesFromTheFontFoldersByItsPlainNameOnly) {
  // An installed game's data holds no fonts: they are the system's, found by file name.
  auto bytes = storage.read_data(SdlText::k_default_font);
  ASSERT_TRUE(bytes.has_value());
  const std::string font(bytes->begin(), bytes->end());
  TempDir root;
  ASSERT_TRUE(write_file_atomically(root.path() / "noto/NotoSans-Regular.ttf", font));
  ASSERT_TRUE(write_file_atomically(root.path() / "beside.ttf", font));
  std::filesystem::create_directories(root.path() / "data");
  FileStorage bare{root.path() / "data", private_dir.path()};
  struct Case {
    const char* font;
    std::vector<std::filesystem::path> folders;
    bool draws;
  };
  const Case cases[] = {
      {"fonts/NotoSans-Regular.ttf", {root.path() / "none", root.path() / "noto"}, true},
      {"fonts/NotoSans-Regular.ttf", {}, false},
      // Only a plain file name under fonts/ is looked for: nothing beside or above the folders.
      {"fonts/../beside.ttf", {root.path() / "noto"}, false},
      {"NotoSans-Regular.ttf", {root.path() / "noto"}, false},
      {"fonts/", {root.path() / "noto"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    SdlText system_fonts{bare, c.folders};
    LogCapture logs;
    TextStyle style;
    style.font = c.font;
    style.size = 30;
    EXPECT_EQ(covered(system_fonts.render("Hello", style)) > 50, c.draws);
    EXPECT_EQ(logs.count(LogLevel::info, (root.path() / "noto").string()), c.draws ? 1u : 0u);
  }
}

TEST_F(SdlTextTest, AFontCutShortIsRefusedWithAWarningAndTheNextFontDraws) {
  // A face's first part only, where its names and sizes are: it opens, but has no outlines to
  // draw.
  auto whole = storage.read_data(SdlText::k_default_font);
  ASSERT_TRUE(whole.has_value());
  TempDir data;
  for (std::size_t keep : {whole->size() / 2, whole->size() / 10}) {
    SCOPED_TRACE(keep);
    ASSERT_TRUE(write_file_atomically(data.path() / "fonts/NotoSans-Regular.ttf",
                                      std::string(whole->begin(), whole->begin() + keep)));
    auto fallback = storage.read_data(SdlText::k_default_font);
    ASSERT_TRUE(fallback.has_value());
    ASSERT_TRUE(write_file_atomically(data.path() / SdlText::k_default_font,
                                      std::string(fallback->begin(), fallback->end())));
    FileStorage cut{data.path(), private_dir.path()};
    SdlText cut_text{cut};
    LogCapture logs;
    TextStyle style;
    style.font = "fonts/NotoSans-Regular.ttf";
    style.size = 30;
    EXPECT_GT(covered(cut_text.render("Privacy policy", style)), 200);
    EXPECT_GT(covered(cut_text.render("Terms of use", style)), 200);
    EXPECT_EQ(logs.count(LogLevel::warning, "NotoSans-Regular"), 1u);
  }
}

TEST_F(SdlTextTest, ShapesArabicRightToLeft) {
  if (!text.shapes_complex_scripts()) GTEST_SKIP() << "SDL_ttf built without HarfBuzz";
  if (!std::filesystem::exists(k_sdl_test_data / "fonts/NotoSansArabic-Bold.ttf"))
    GTEST_SKIP() << "no Arabic font";
  TextStyle style;
  style.font = "fonts/NotoSansArabic-Bold.ttf";
  style.size = 48;
  style.right_to_left = true;
  // "salam": joined letters. With a zero-width non-joiner between each, every letter stands
  // alone in its wider isolated form, so shaping shows as a difference in width.
  const Pixels joined = text.render("\u0633\u0644\u0627\u0645", style);
  const Pixels apart = text.render("\u0633\u200c\u0644\u200c\u0627\u200c\u0645", style);
  EXPECT_GT(covered(joined), 200);
  EXPECT_NE(joined.width, apart.width);

  // Arabic reads right to left even when the caller forgot to say so.
  TextStyle unsaid = style;
  unsaid.right_to_left = false;
  EXPECT_EQ(text.render("\u0633\u0644\u0627\u0645", unsaid).rgba, joined.rgba);
}

}  // namespace
}  // namespace wk::testing
