// The touch dispatcher: turns up to five raw fingers into presses, taps and releases of touch
// objects, and routes the back key to exactly one object. Lives for the whole run.
#pragma once

#include <array>
#include <vector>

#include "game/frame/touch_object.h"

namespace wk::game {

class mtPool : public GameObject {
 public:
  mtPool() { lasting = true; }

  // While frozen the whole screen is deaf to touch and to the back key (curtains, the menu's
  // introduction). Fingers that held objects keep holding them; their lifting is reported after
  // the freeze.
  //
  // The freeze has no switch of its own that could be left on: it is held by objects, and touch
  // is frozen exactly while one of its holders is in play. A holder that goes (destroyed, or
  // leaving with its screen) lets go by going, and one kept aside with a paused stage holds
  // nothing until the stage is back, so no screen can inherit a freeze that nobody holds.
  bool mt_freeze() const;
  void hold_freeze(GameObject& holder);
  void release_freeze(const GameObject& holder);
  bool holds_freeze(const GameObject& holder) const;

  void on_input(const InputFrame& input) override;

  // The object a finger landing at `point` (design units) would press now: of the enabled touch
  // objects under it, the one drawn on top (the scene's stacking order).
  touch_object* touch_target_at(Vec2 point) const;

  // Only depths below this take part in back-key routing.
  static constexpr float k_back_key_depth_limit = 99999;

 private:
  void route_back_key(const InputFrame& input);
  // The object the back key goes to now: the nearest one tracking it.
  GameObject* back_key_taker();
  void deliver_back_key();
  void dispatch(const InputFrame& input);
  static touch_object* topmost_at(const std::vector<touch_object*>& objects, Vec2 point);

  std::vector<Handle<GameObject>> freeze_holders_;
  Handle<GameObject> back_key_target_;
  bool back_key_pending_ = false;
  std::int64_t back_key_due_ = 0;
};

}  // namespace wk::game
