// The workshop master: presents toys, gives instructions, rejoices. The ends of his tracks are
// the stages' clock: the stage's controller hears each one.
#pragma once

#include "game/menu/char_dub.h"

namespace wk::game {

class stage_control;

class blacksmith : public char_dub {
 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end(std::string_view track) override;
  void on_press() override;
  void on_screen_end() override;

  // Speaks a line: the murmur, then the line, then "finish_speak".
  void say(std::string_view line);
  void rejoice();
  void play(std::string_view track);
  const std::string& track() const;

  bool press = false;
  // The workshop stage he works on, told when each of his tracks ends; empty in the hall.
  Handle<stage_control> stage;
};

}  // namespace wk::game
