/*
 * Plays the gate as a small state machine that takes at most one step per idle frame. Every
 * variant opens the gate and acts on it in the same two steps; the chosen way then decides whether
 * the sound switch is tapped or the run is ended once the gate has gone. A step whose object is
 * not in the scene yet returns without moving on, so it is tried again on the next frame.
 */
#include "app/bot/plan_parents.h"

#include "game/menu/btn_parental.h"
#include "game/parents/btn_sound.h"
#include "game/parents/cap_btn.h"
#include "game/parents/captcha.h"
#include "game/screens.h"

namespace wk::bot {

namespace {

enum class Way { right, wrong, outside, back };

class ParentsPlan final : public AutoplayPlan {
 public:
  explicit ParentsPlan(Way way) : way_(way) {}

  void before_frame(Engine& engine, TouchDriver& driver) override {
    // A step moves on when its touches are queued, not when they have played, so the idle check is
    // what holds back the next one.
    if (!driver.idle() || done_) return;
    Scene& scene = engine.scene();
    switch (step_) {
      case Step::open_gate:
        if (scene.current_screen() != game::screen_menu) return;
        if (auto* button = scene.first<game::btnParental>()) {
          driver.wait(30);  // a moment in the hall first
          driver.tap(button->pos);
          step_ = Step::answer;
        }
        return;
      case Step::answer:
        answer(scene, driver);
        return;
      case Step::gate_gone:
        // The closing variants end the run as soon as the gate has gone; a gate that stays
        // open keeps the run going until its frames are spent.
        if (scene.first<game::captcha>() || scene.first<game::capBtn>()) return;
        engine.platform().device.end_program();
        done_ = true;
        return;
      case Step::sound_off:
        if (scene.current_screen() != game::screen_parental) return;
        if (auto* sound = scene.first<game::btnSound>()) {
          driver.wait(30);
          driver.tap(sound->pos);
          done_ = true;
        }
        return;
    }
  }

 private:
  enum class Step { open_gate, answer, gate_gone, sound_off };

  void answer(Scene& scene, TouchDriver& driver) {
    game::captcha* gate = scene.first<game::captcha>();
    const auto buttons = scene.all<game::capBtn>();
    // Leaves step_ unchanged, so the gate is looked for again until it and its buttons exist.
    if (!gate || buttons.empty()) return;
    driver.wait(30);  // reading the sum
    switch (way_) {
      case Way::right:
      case Way::wrong:
        for (game::capBtn* b : buttons) {
          // One comparison serves both ways: it taps the first button that matches num3 for right,
          // or the first that differs for wrong. With num3 at 7 and buttons 5, 7 and 9, right taps
          // 7 and wrong taps 5.
          if ((b->num == gate->num3) == (way_ == Way::right)) {
            driver.tap(b->pos);
            // Leaves the loop only, so a single button is tapped; the break after the loop leaves
            // the switch.
            break;
          }
        }
        break;
      case Way::outside:
        // The bottom-right corner of the visible area, well beside the window.
        driver.tap(gate->pos + Vec2{440, 270});
        break;
      case Way::back:
        driver.key(Key::back);
        break;
    }
    driver.wait(10);
    step_ = way_ == Way::right ? Step::sound_off : Step::gate_gone;
  }

  Way way_;
  Step step_ = Step::open_gate;
  bool done_ = false;
};

}  // namespace

std::unique_ptr<AutoplayPlan> make_parents_plan(const std::string& name) {
  if (name == "parents") return std::make_unique<ParentsPlan>(Way::right);
  if (name == "parents:wrong") return std::make_unique<ParentsPlan>(Way::wrong);
  if (name == "parents:outside") return std::make_unique<ParentsPlan>(Way::outside);
  if (name == "parents:back") return std::make_unique<ParentsPlan>(Way::back);
  return nullptr;
}

}  // namespace wk::bot
