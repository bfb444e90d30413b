// A game on the headless platform with the stuffed workshop's pictures and sounds in its data
// folder, opening the workshop's stages directly and touching them as a child would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/frame/end_anim.h"
#include "game/frame/sound_table.h"
#include "game/frame/voice_lines_table.h"
#include "game/workshop/solid/solid_parts_table.h"
#include "game/workshop/stuffed/fabric_table.h"
#include "game/workshop/stuffed/filling_table.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/fake_ogg.h"
#include "support/game_fixture.h"

namespace wk::testing {

class StuffedFixture : public GameFixture {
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

  // Opens a stage as a restart from the pause would (no opening curtain to wait for).
  void open_stage(const std::string& screen, int toy) {
    game->globals.toy_type = toy;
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
  void tap(Vec2 at) {
    press(0, at);
    frames(2);
    release(0, at);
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
  std::string curtain_target() {
    std::string to;
    for (auto* c : scene().all<game::end_anim>()) to = c->rm;
    return to;
  }

 private:
  void write_picture(std::string_view path, game::PictureSize size) {
    const int w = size.w, h = size.h;
    Pixels px{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
    const auto png = encode_png(px);
    ASSERT_TRUE(write_file_atomically(data.path() / std::string(path),
                                      std::string(png.begin(), png.end())));
  }
  void write_art() {
    for (const auto& toy : game::stuffed_toys) {
      write_picture(toy.ready_picture, toy.ready_size);
      for (std::string_view fill : toy.fill_pictures) write_picture(fill, toy.body_size);
      for (int j = 0; j < toy.picture_count; ++j)
        write_picture(toy.accessories[j].path, toy.accessories[j].size);
    }
    write_picture(game::cloth_roll_picture, game::cloth_roll_size);
    write_picture(game::wool_bag_front_picture, game::wool_bag_front_size);
    write_picture(game::wool_bag_back_picture, game::wool_bag_back_size);
    for (std::string_view tuft : game::wool_tuft_pictures)
      write_picture(tuft, game::wool_tuft_size);
    write_picture(game::next_button_picture, game::next_button_size);
  }
};

}  // namespace wk::testing
