// A game on the headless platform with a screen of the test's own, driven frame by frame with
// touches in design units, as a child's fingers would land.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "game/frame/view.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "runtime/engine.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/touch.h"

namespace wk::testing {

class GameFixture : public ::testing::Test {
 protected:
  // `data_dir` replaces the fixture's empty data folder (tests that read the generated data);
  // `text` replaces the headless text raster (tests that need real fonts).
  explicit GameFixture(Vec2 window = {1024, 575}, std::filesystem::path data_dir = {},
                       TextRaster* text = nullptr)
      : window_(window), data_dir_(std::move(data_dir)), text_(text) {}

  void SetUp() override {
    platform = std::make_unique<HeadlessPlatform>(data_folder(), storage.path(), window_);
    Platform* used = &platform->platform();
    if (text_ != nullptr) {
      const Platform& base = platform->platform();
      with_text_ =
          std::make_unique<Platform>(Platform{base.renderer, base.audio, base.input, base.storage,
                                              base.extensions, *text_, base.device});
      used = with_text_.get();
    }
    engine = std::make_unique<Engine>(*used, 7);
    // Start on an empty screen of our own, so that nothing but the test's objects is about.
    engine->scene().register_screen({"rm_fixture", {1024, 575}, nullptr});
    game = std::make_unique<game::Game>(*engine, game_options);
    game->start();
  }
  void TearDown() override {
    game.reset();
    engine.reset();
  }

  // Where the game finds its pictures and sounds: the test's own folder, unless a test plays on
  // the generated data (given to the constructor, or by overriding this).
  virtual std::filesystem::path data_folder() const {
    return data_dir_.empty() ? data.path() : data_dir_;
  }

  // Opens a screen made by `build` (after the view is set up) at the end of the next frame.
  void open_screen(const std::string& name, std::function<void(game::Game&)> build) {
    engine->scene().register_screen({name, {1024, 575}, [this, build](Engine& e) {
                                       game::setup_view(e, game->globals);
                                       if (build) build(*game);
                                     }});
    engine->scene().request_screen(name);
    engine->scene().apply_screen_change();
  }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine->run_frame();
  }
  Vec2 to_window(Vec2 design) const { return engine->view_to_window(design); }
  void press(int finger, Vec2 design) { platform->input.press(finger, to_window(design)); }
  void move(int finger, Vec2 design) { platform->input.move(finger, to_window(design)); }
  void release(int finger, Vec2 design) { platform->input.release(finger, to_window(design)); }
  void key(Key k) { platform->input.key(k); }
  // A tap of one finger: down, `hold_frames` frames, up, then `settle_frames` frames.
  void tap(Vec2 at, int hold_frames, int settle_frames) {
    testing::tap(platform->input, *engine, at, hold_frames, settle_frames);
  }
  Scene& scene() { return engine->scene(); }

  // How the game is made; a test may change them before SetUp.
  game::GameOptions game_options{.start_screen = "rm_fixture", .direct_start = true};
  LogCapture logs;
  TempDir data;
  TempDir storage;
  std::unique_ptr<HeadlessPlatform> platform;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<game::Game> game;

 private:
  Vec2 window_;
  std::filesystem::path data_dir_;
  TextRaster* text_;
  std::unique_ptr<Platform> with_text_;
};

}  // namespace wk::testing
