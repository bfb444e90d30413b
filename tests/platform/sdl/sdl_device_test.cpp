// Device facts on the desktop, and the toast drawn over the bottom of the window.
#include "platform/sdl/sdl_device.h"
#include "sdl_test_platform.h"
#include "support/log_capture.h"

namespace wk::testing {
namespace {

TEST(SdlDevice, LanguageCodesAreTwoLowerCaseLetters) {
  // A leading two-letter part is kept and lowercased, so "FR-ca" gives "fr"; an empty, one-letter
  // or digit-led locale falls back to "en". "eng" would give "en" either by cutting or by falling
  // back, so that row cannot tell the two apart.
  const std::pair<const char*, const char*> cases[] = {
      {"de", "de"},    {"pt_BR", "pt"}, {"FR-ca", "fr"}, {"", "en"},   {"C", "en"},
      {"POSIX", "en"}, {"1x", "en"},    {"eng", "en"},   {"he", "he"},
  };
  for (auto [locale, code] : cases) EXPECT_EQ(language_code(locale), code) << locale;
}

TEST(SdlDevice, FactsFollowTheOptions) {
  WK_NEED_WINDOW();
  EXPECT_EQ(sdl->device.language(), "de");
  EXPECT_EQ(sdl->device.os(), OsKind::desktop);
  EXPECT_TRUE(sdl->device.network_available());
  sdl->device.keep_screen_on(true);  // what the game does at start-up
  EXPECT_FALSE(sdl->device.power_saving());
  EXPECT_EQ(sdl->device.window_size(), gl.window_size());
  EXPECT_GT(sdl->device.unix_time(), 1700000000);
}

TEST(SdlDevice, ToastShowsAtTheBottomAndIsLogged) {
  WK_NEED_WINDOW();
  // Must exist before the toast call, or the logged line would be missed.
  LogCapture logs;
  // The frame itself draws only black, so a bright pixel in the picture read after end_frame comes
  // from the toast.
  auto frame = [&] {
    gl.begin_frame();
    const Vec2 w = gl.window_size();
    gl.set_camera({{0, 0, w.x, w.y}, {0, 0, w.x, w.y}});
    gl.clear(k_black);
    gl.end_frame();
    return *gl.read_window();
  };
  // Counts bright pixels, not rows, in the half-open range from..to; red alone is enough to tell
  // white from black.
  auto lit_rows = [](const Pixels& p, int from, int to) {
    int lit = 0;
    for (int y = from; y < to; ++y)
      for (int x = 0; x < p.width; ++x)
        if (pixel(p, x, y)[0] > 100) ++lit;
    return lit;
  };
  sdl->device.toast("sprite load error: games/missing");
  EXPECT_EQ(logs.count(LogLevel::info, "sprite load error: games/missing"), 1u);
  EXPECT_EQ(sdl->device.current_toast(), "sprite load error: games/missing");
  const Pixels shown = frame();
  EXPECT_GT(lit_rows(shown, shown.height / 2, shown.height), 50);  // white words at the bottom
  EXPECT_EQ(lit_rows(shown, 0, shown.height / 2), 0);
}

}  // namespace
}  // namespace wk::testing
