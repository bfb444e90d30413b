// A gift box (its front half): waits in the tray, is dragged onto the table, and once the toy is
// in it is finished with two taps, opening its lid and closing it with a bow.
#pragma once

#include <string>

#include "game/frame/drag.h"
#include "game/workshop/packaging/g8_pack_package_back.h"

namespace wk::game {

class g8_pack_control;

class g8_pack_package : public drag {
 public:
  void on_press() override;
  void on_release() override;
  void on_arrive() override;
  void on_step() override;
  void on_animation_end(std::string_view track) override;
  void on_destroy() override;
  std::optional<Rect> touch_box() const override;

  // Shows design `design` (an index of the box table) in the tray, untouchable.
  void show(int design);
  void play(std::string_view track, bool loop);
  const std::string& track() const;

  std::string name;
  int design = 0;
  Vec2 spot;  // on the table
  Vec2 tray;  // where it was created
  float tray_depth = 0;
  bool placed = false;
  bool fading = false;
  Handle<g8_pack_package_back> back;
  // The packaging stage that offered it; empty for a box on its own.
  Handle<g8_pack_control> controller;

 private:
  bool heading_to_table_ = false;
};

}  // namespace wk::game
