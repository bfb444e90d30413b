// Where the desktop window opens: the first size on screens of several shapes, a remembered
// place kept when it still fits and fitted again when its screen has gone, and the file that
// holds it read back exactly or refused.
#include <gtest/gtest.h>

#include "platform/sdl/desktop_window.h"

namespace wk {
namespace {

TEST(WindowPlace, TheFirstWindowIsALarge16To9WindowCentredInTheUsableArea) {
  const ScreenRect screens[] = {
      {0, 0, 1920, 1053}, {0, 27, 3840, 2133}, {0, 0, 1280, 1024}, {1920, 0, 1080, 1920}};
  for (const ScreenRect& usable : screens) {
    const ScreenRect r = first_window_rect(usable);
    EXPECT_NEAR(static_cast<double>(r.w) / r.h, 16.0 / 9.0, 0.01) << usable.w << "x" << usable.h;
    EXPECT_LE(r.w, usable.w);
    EXPECT_LE(r.h, usable.h);
    // Large: nine tenths of the width or of the height the area allows.
    EXPECT_TRUE(r.w >= usable.w * 0.89 || r.h >= usable.h * 0.89) << r.w << "x" << r.h;
    EXPECT_NEAR(r.x + r.w / 2.0, usable.x + usable.w / 2.0, 1);
    EXPECT_NEAR(r.y + r.h / 2.0, usable.y + usable.h / 2.0, 1);
  }
  EXPECT_EQ(first_window_rect({0, 0, 3840, 2160}).w, 3456);
}

TEST(WindowPlace, ARememberedPlaceIsKeptOnAnyScreenAndRefittedWhenItsScreenIsGone) {
  const std::vector<ScreenRect> two{{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
  const WindowPlace on_second{{1950, 50, 2400, 1300}, true};
  EXPECT_EQ(fit_window_place(on_second, two), on_second);

  // The second screen is unplugged: the same size, moved onto the main screen.
  const WindowPlace alone = fit_window_place({{2200, 100, 1200, 700}, false}, {two[0]});
  EXPECT_EQ(alone.rect.w, 1200);
  EXPECT_EQ(alone.rect.h, 700);
  EXPECT_GE(alone.rect.x, 0);
  EXPECT_LE(alone.rect.x + alone.rect.w, 1920);

  // Too big for the screen left: the first window's size there; fullscreen is kept.
  const WindowPlace big = fit_window_place(on_second, {two[0]});
  EXPECT_EQ(big.rect, first_window_rect(two[0]));
  EXPECT_TRUE(big.fullscreen);

  // Half off the edge of its own screen: pulled back in whole.
  const WindowPlace edge = fit_window_place({{-300, 900, 800, 450}, false}, two);
  EXPECT_EQ(edge.rect.x, 0);
  EXPECT_EQ(edge.rect.y, 1080 - 450);
}

TEST(WindowPlace, TheFileReadsBackWhatWasWrittenAndAnythingElseIsRefused) {
  const WindowPlace place{{-1280, 40, 1600, 900}, true};
  EXPECT_EQ(parse_window_place(format_window_place(place)), place);
  EXPECT_EQ(parse_window_place("width=800\r\nheight=450\r\nx=3\r\ny=4\r\nfullscreen=0\r\n"),
            (WindowPlace{{3, 4, 800, 450}, false}));
  const char* refused[] = {
      "",
      "x=1\ny=2\nwidth=800\nheight=450\n",                          // fullscreen missing
      "x=1\ny=2\nwidth=800\nheight=450\nfullscreen=2\n",            // not a switch
      "x=1\ny=2\nwidth=20\nheight=450\nfullscreen=0\n",             // too small to see
      "x=1\ny=2\nwidth=800\nheight=99999999\nfullscreen=0\n",       // absurd
      "x=1\ny=2\nwidth=800px\nheight=450\nfullscreen=0\n",          // not a number
      "x=1\nx=2\ny=2\nwidth=800\nheight=450\nfullscreen=0\n",       // twice
      "x=1\ny=2\nwidth=800\nheight=450\nfullscreen=0\ncolour=3\n",  // unknown
      "\x89PNG\r\n",
  };
  for (const char* text : refused) EXPECT_FALSE(parse_window_place(text)) << text;
}

}  // namespace
}  // namespace wk
