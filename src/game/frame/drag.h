// The base of every stage object a child picks up and moves with a finger (details, gift boxes,
// toy figures, the cutting pattern, wool tufts, accessories). It carries the object with the
// finger, keeps it on screen and off the buttons, and offers the straight drop flight that many
// stages use after a release. What a drop means is each stage's own rule.
#pragma once

#include "game/frame/touch_object.h"

namespace wk::game {

class drag : public touch_object {
 public:
  // Derived types that add to these run the base first.
  void on_press() override;
  void on_release() override;
  void on_step() override;

  // The picture's box set by set_bbox, else the object's own box; it follows every move.
  std::optional<Rect> touch_box() const override;

  // Flies in a straight line to `target` at the drop-flight speed and then runs on_arrive. A
  // flight of length 0 arrives at once, before fly_to returns. A press during a flight catches
  // the object: the flight stops and its arrival does not run.
  void fly_to(Vec2 target);
  bool flying() const { return flying_; }
  virtual void on_arrive() {}

  int md = 0;      // 1 while the object is being dragged
  float md_x = 0;  // offset from the finger to the object's origin, taken at the press
  float md_y = 0;

 private:
  void follow_finger();
  void keep_in_view();
  void push_off_buttons();
  void advance_flight();

  bool flying_ = false;
  Vec2 flight_target_;
};

// Sets the touch box of `picture`, shared by every draggable object that shows it: the picture's
// full rectangle.
void set_bbox(Picture& picture);
// The picture's rectangle grown on each side by ceil((width - picture width) / 2) across and
// ceil((height - picture height) / 2) down; with `allow_shrink` false the margins are held between
// 0 and the given width or height, so the box is never smaller than the picture.
void set_bbox(Picture& picture, float width, float height, bool allow_shrink = true);

}  // namespace wk::game
