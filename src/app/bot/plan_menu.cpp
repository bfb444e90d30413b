/*
 * Queues a single tap on one hall door, picked by its place in the scene's list of doors, and does
 * nothing more after that.
 */
#include "app/bot/plan_menu.h"

#include "game/menu/menu_ch_door.h"

namespace wk::bot {

namespace {

class MenuPlan final : public AutoplayPlan {
 public:
  explicit MenuPlan(int door) : door_(door) {}

  void before_frame(Engine& engine, TouchDriver& driver) override {
    if (tapped_ || !driver.idle() || engine.scene().current_screen() != "rm_menu") return;
    auto doors = engine.scene().all<game::menu_ch_door>();
    // Also catches a negative index, which the cast turns into a huge number, so the subscript
    // below stays in range.
    if (doors.size() <= static_cast<size_t>(door_)) return;
    game::menu_ch_door* target = doors[static_cast<size_t>(door_)];
    if (!target->mt_enable) return;  // not yet: the introduction is still on
    driver.wait(30);                 // a moment to look around first
    driver.tap(target->pos);
    tapped_ = true;
  }

 private:
  int door_;
  bool tapped_ = false;
};

}  // namespace

std::unique_ptr<AutoplayPlan> make_menu_plan(int door) {
  return std::make_unique<MenuPlan>(door);
}

}  // namespace wk::bot
