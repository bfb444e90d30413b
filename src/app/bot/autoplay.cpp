/*
 * Turns taps, drags, keys and pauses into one queue of small delayed actions and plays it out
 * frame by frame. A plan fills the queue, then the main loop calls the driver's before_frame ahead
 * of the engine's frame, so what is due is sent before that frame runs. Delays count from the
 * action before, so gestures follow one another and never overlap, even with different fingers.
 */
#include "app/bot/autoplay.h"

#include "app/bot/plan_menu.h"
#include "app/bot/plan_parents.h"
#include "app/bot/plan_solid.h"
#include "app/bot/plan_stuffed.h"
#include "game/engine_test/engine_test_table.h"
#include "game/engine_test/test_pinwheel.h"
#include "game/engine_test/test_star.h"
#include "game/engine_test/test_target.h"

namespace wk::bot {

void TouchDriver::tap(Vec2 at, int finger, int hold_frames) {
  actions_.push_back({0, [this, at, finger] { input_.press(finger, engine_.view_to_window(at)); }});
  // With the default hold of 3, a press sent in frame 10 is released in frame 13.
  actions_.push_back(
      {hold_frames, [this, at, finger] { input_.release(finger, engine_.view_to_window(at)); }});
}

void TouchDriver::drag(Vec2 from, Vec2 to, int frames, int finger) {
  actions_.push_back(
      {0, [this, from, finger] { input_.press(finger, engine_.view_to_window(from)); }});
  // The last step has t = 1, so the finger reaches the end point a frame before it lifts: 40
  // frames give 40 moves and a release 41 frames after the press.
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / frames;
    const Vec2 p = from + (to - from) * t;
    actions_.push_back({1, [this, p, finger] { input_.move(finger, engine_.view_to_window(p)); }});
  }
  actions_.push_back(
      {1, [this, to, finger] { input_.release(finger, engine_.view_to_window(to)); }});
}

void TouchDriver::key(Key k) {
  actions_.push_back({0, [this, k] { input_.key(k); }});
}

void TouchDriver::wait(int frames) {
  actions_.push_back({frames, [] {}});
}

void TouchDriver::before_frame() {
  while (!actions_.empty()) {
    Action& next = actions_.front();
    // The countdown starts in the same call that sent the action before. Once it reaches zero the
    // loop runs on, so following actions with no delay go out in the same frame.
    if (next.delay > 0) {
      --next.delay;
      return;
    }
    next.send();
    actions_.pop_front();
  }
}

namespace {

// Taps every target, pops the pinwheel, drags the star across and spins it with the back key.
class EngineTestPlan final : public AutoplayPlan {
 public:
  void before_frame(Engine& engine, TouchDriver& driver) override {
    // The whole visit is queued in one call, with positions read now; done_ keeps it from being
    // queued again once the driver is idle.
    if (!driver.idle() || done_) return;
    if (engine.scene().current_screen() != "rm_engine_test") return;
    driver.wait(20);
    for (auto* target : engine.scene().all<game::engine_test::test_target>()) {
      driver.tap(target->pos);
      driver.wait(10);
    }
    if (auto* wheel = engine.scene().first<game::engine_test::test_pinwheel>()) {
      driver.tap(wheel->pos);
      driver.wait(50);
    }
    if (auto* star = engine.scene().first<game::engine_test::test_star>()) {
      driver.drag(star->pos, star->pos + Vec2{-250, 60}, 40);
      driver.wait(10);
    }
    driver.key(Key::back);
    done_ = true;
  }

 private:
  bool done_ = false;
};

}  // namespace

std::unique_ptr<AutoplayPlan> make_autoplay_plan(const std::string& name) {
  if (name == "engine_test") return std::make_unique<EngineTestPlan>();
  if (name == "solid:1") return make_solid_plan(1);
  if (name == "solid:4") return make_solid_plan(4);
  if (name == "stuffed") return make_stuffed_plan(1);
  if (name == "stuffed:9") return make_stuffed_plan(stuffed_round);
  if (name == "menu" || name == "menu:solid") return make_menu_plan(0);
  if (name == "menu:stuffed") return make_menu_plan(1);
  // Any name with this prefix is passed on whole, so the part after the colon is read there.
  if (name.rfind("parents", 0) == 0) return make_parents_plan(name);
  return nullptr;
}

// Kept by hand beside the names above; the bot prints it when a plan is unknown.
std::vector<std::string> autoplay_plan_names() {
  return {"engine_test", "solid:1",       "solid:4",         "stuffed",
          "stuffed:9",   "menu",          "menu:solid",      "menu:stuffed",
          "parents",     "parents:wrong", "parents:outside", "parents:back"};
}

}  // namespace wk::bot
