// The screenshot tour: the bot visits every screen of the game (and the windows that open over
// the hall), jumping through the game's own navigation where a child would walk, and writes one
// picture of each, named after it, plus an index.html contact sheet of them all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/bot/autoplay.h"
#include "game/game.h"

namespace wk::bot {

class Tour {
 public:
  // Writes the picture of the frame just drawn to the file; false when it could not.
  using Shoot = std::function<bool(const std::filesystem::path&)>;

  Tour(game::Game& game, std::filesystem::path dir, Shoot shoot);

  // Moves the tour on; call once before each frame.
  void before_frame(TouchDriver& driver);
  // Takes the picture the tour asked for, once the frame has been drawn.
  void after_frame();
  bool done() const { return stop_ >= stops_.size(); }

  // The pictures written, in tour order (names without ".png"), and the stops that failed.
  const std::vector<std::string>& pictures() const { return pictures_; }
  const std::vector<std::string>& missed() const { return missed_; }
  // Writes DIR/index.html with every picture and its name; false when it cannot be written.
  bool write_index() const;

 private:
  // One step of a stop: runs each frame until it returns true.
  using Step = std::function<bool(TouchDriver&)>;
  struct Stop {
    std::string name;  // also the picture's name
    std::vector<Step> steps;
  };

  void plan();
  Step go(std::string screen);
  Step arrive(std::string screen, int settle_frames);
  Step wait(int frames);
  Step shot(std::string name);
  Step call(std::function<void()> what);
  Step tap_first(std::function<const Object*()> find);

  game::Game& game_;
  std::filesystem::path dir_;
  Shoot shoot_;
  std::vector<Stop> stops_;
  size_t stop_ = 0;
  size_t step_ = 0;
  std::int64_t step_frames_ = 0;  // frames spent on the current step
  int countdown_ = -1;            // for wait and arrive: frames left, -1 before it starts
  std::string pending_shot_;
  bool swap_shot_ = false;
  int swap_frames_ = 0;
  std::vector<std::string> pictures_;
  std::vector<std::string> missed_;
};

}  // namespace wk::bot
