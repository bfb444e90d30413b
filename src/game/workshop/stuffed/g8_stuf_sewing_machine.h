// The sewing machine of the sewing stage: holding a finger on it runs the machine (and the toy
// under its needle cannot be held meanwhile); lifting the finger stops it at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/frame/touch_object.h"

namespace wk::game {

class g8_stuf_3_control;

class g8_stuf_sewing_machine : public touch_object {
 public:
  void on_create() override;  // its animation, thread in the fabric's colour, untouchable
  void on_press() override;
  void on_release() override;
  std::optional<Rect> touch_box() const override;

  // Starts one of its tracks ("idle" standing, "action" running); both repeat.
  void play(std::string_view track);
  const std::string& track() const;

  // The sewing stage that made it; empty for a machine on its own.
  Handle<g8_stuf_3_control> control;
};

}  // namespace wk::game
