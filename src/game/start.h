// The program's entry on the start screen: the game-wide values and the settings, the objects
// that last the whole run, the splash on phones, then the first real screen.
#pragma once

#include "game/game_object.h"

namespace wk::game {

class start : public GameObject {
 public:
  void on_create() override;
  void on_timer(int timer) override;
  void on_animation_end(std::string_view track) override;
  void on_async(const AsyncMessage& message) override;
  void on_draw() override;
  void on_screen_end() override;

  static constexpr int k_timer_first_screen = 0;
  static constexpr int k_timer_schedule = 1;

  bool data_ready = false;
  bool first_start = false;

 private:
  void create_lasting_objects();
  void schedule_first_screen();
  void choose_first_screen();

  bool splash_over_ = false;
  bool lasting_created_ = false;
};

// The objects that live for the whole run: the touch dispatcher, the background...
void create_lasting_objects(Game& game);

// Creates the game-wide values and loads the settings (run once, by the start object).
void startupset(Game& game);

// The screen the game opens first: the language screen while no language is chosen or its pack
// must be fetched again, else the menu. May ask the language-pack service.
std::string_view first_screen_for(Game& game);

}  // namespace wk::game
