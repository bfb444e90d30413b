// What the workshop stages' tests share: every built-in sound and voice line as a stand-in file,
// the stage opened as a restart from the pause would (no opening curtain to wait for), and a
// child's taps and drags. Each workshop's fixture writes its own pictures and picks its toy.
#pragma once

#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>

#include <algorithm>
#include <string>

#include "game/base/sound_table.h"
#include "game/frame/end_anim.h"
#include "game/frame/voice_lines_table.h"
#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/fake_ogg.h"
#include "support/game_fixture.h"

namespace wk::testing {

class WorkshopFixture : public GameFixture {
 protected:
  void SetUp() override {
    write_art();
    for (const auto& s : game::sound_table)
      write_fake_ogg(data.path() / "sounds" / (std::string(s.name) + ".ogg"), s.seconds);
    for (const auto& v : game::voice_lines)
      write_fake_ogg(data.path() / "en" / (std::string(v.name) + ".ogg"), 1.0);
    GameFixture::SetUp();
    game->globals.current_mod = "en";
  }

  // The workshop's pictures, written before the game starts.
  virtual void write_art() = 0;
  // Makes `toy` the workshop's current toy.
  virtual void select_toy(int toy) = 0;

  // Opens a stage as a restart from the pause would (no opening curtain to wait for).
  void open_stage(const std::string& screen, int toy) {
    select_toy(toy);
    game->globals.room_pre = screen;
    scene().request_screen(screen);
    scene().apply_screen_change();
    frames(1);
  }

  // A finger lands at `from`, slides to `to` over a few frames and lifts there.
  void drag_finger(Vec2 from, Vec2 to, int steps = 6) {
    press(0, from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      move(0, from + (to - from) * (static_cast<float>(i) / steps));
      frames(1);
    }
    release(0, to);
    frames(1);
  }

  int times_played(std::string_view sound) const {
    const std::string effect = "sounds/" + std::string(sound) + ".ogg";
    const std::string voice = "en/" + std::string(sound) + ".ogg";
    const auto& played = platform->audio.played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const std::string& p) {
      return p.ends_with(effect) || p.ends_with(voice);
    }));
  }
  int praise_played() const {
    int n = 0;
    for (int i = 1; i <= 10; ++i) n += times_played("inspiration_yes_" + std::to_string(i));
    return n;
  }
  // Closing curtains on the screen and where the last one leads.
  std::string curtain_target() {
    std::string to;
    for (auto* c : scene().all<game::end_anim>()) to = c->rm;
    return to;
  }

  // A white picture of that size at `path`; layers that share a place can each be given a band
  // of their own (band of bands), so every one of them can be seen and touched.
  void write_picture(std::string_view path, int w, int h, int band = 0, int bands = 1) {
    Pixels px{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
    const int top = h * band / bands, bottom = h * (band + 1) / bands;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 4; ++c) px.rgba[(static_cast<size_t>(y) * w + x) * 4 + c] = 255;
    const auto png = encode_png(px);
    const bool written =
        write_file_atomically(data.path() / std::string(path), std::string(png.begin(), png.end()));
    const int why = errno;
    ASSERT_TRUE(written) << path << ": " << std::strerror(why);
  }
};

}  // namespace wk::testing
