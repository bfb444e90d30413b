// The child's shelf in the hall: every kept toy stands on its place, drawn by its own workshop's
// figure, and rocks with a happy sound when tapped. Only the toy's place answers a tap; the
// doors, the hints and the introduction go on as if the shelf were not there, and while the hall
// freezes touch (the introduction, the curtains) the toys cannot be tapped either.
#pragma once

#include <optional>

#include "game/frame/kept_toys.h"
#include "game/frame/touch_object.h"
#include "game/workshop/common/pack_toy.h"

namespace wk::game {

class Game;

class shelf_toy : public touch_object {
 public:
  // Shows `toy` on place `place` (0 to shelf_places - 1): its figure is made and fitted here.
  shelf_toy(KeptToy toy, size_t place) : toy_(std::move(toy)), place_(place) {}

  void on_create() override;
  void on_step() override;
  void on_release_over() override;
  void on_destroy() override;
  std::optional<Rect> touch_box() const override;

  const KeptToy& kept() const { return toy_; }
  size_t place() const { return place_; }
  // The figure standing on the place (null if it could not be made).
  pack_toy* figure() const { return figure_.get(); }
  bool wiggling() const { return wiggle_frame_ >= 0; }

 private:
  KeptToy toy_;
  size_t place_ = 0;
  // Makes the figure once its pictures are all in the data.
  void stand_when_there();

  Handle<pack_toy> figure_;
  bool waiting_ = false;  // the figure's pictures are not there yet
  int wait_frames_ = 0;
  Vec2 rest_;              // the figure's position at rest
  int wiggle_frame_ = -1;  // frames into the wiggle, -1 at rest
};

// Puts the kept toys of the private folder on the hall's shelf.
void create_shelf(Game& game);

}  // namespace wk::game
