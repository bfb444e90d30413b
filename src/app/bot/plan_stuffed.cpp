/*
 * Drives each stage by the current screen's name, queuing a touch or a pause whenever the driver
 * is idle. The stage methods read their progress from the scene's objects; only the fabric stage
 * needs a flag of its own, cleared on every screen change. Two counts span screens: toys packed,
 * which ends the run on the toy choice, and toys made in the current round, which is used to
 * report repeats. A frame counter per screen ends a run that has stopped moving.
 */
#include "app/bot/plan_stuffed.h"

#include "app/bot/plan_packaging.h"

#include <string>
#include <vector>

#include "game/base/globals.h"
#include "game/frame/end_anim.h"
#include "game/frame/stage_control.h"
#include "game/workshop/common/g8_stuf_btn_next_lvl.h"
#include "game/workshop/stuffed/g8_stuf_2_control.h"
#include "game/workshop/stuffed/g8_stuf_4_control.h"
#include "game/workshop/stuffed/g8_stuf_accessory.h"
#include "game/workshop/stuffed/g8_stuf_cloth_scroll.h"
#include "game/workshop/stuffed/g8_stuf_pattern.h"
#include "game/workshop/stuffed/g8_stuf_scissors.h"
#include "game/workshop/stuffed/g8_stuf_sewing_machine.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "game/workshop/stuffed/g8_stuf_wool.h"
#include "platform/log.h"

namespace wk::bot {

namespace {

using namespace wk::game;

class StuffedPlan final : public AutoplayPlan {
 public:
  explicit StuffedPlan(int toys) : toys_(toys) {}

  void before_frame(Engine& engine, TouchDriver& driver) override {
    Scene& scene = engine.scene();
    const std::string& screen = scene.current_screen();
    // Runs ahead of the done and idle checks, so no screen change is missed while touches play.
    // Leaving packaging for the pause is not counted, since the same toy is still being packed.
    if (screen != last_screen_) {
      if (last_screen_ == "rm_8_stuffed_packaging" && screen != "rm_pause") ++packed_;
      last_screen_ = screen;
      if (screen == "rm_8_stuffed_2") note_toy(scene);  // the stage was made with the change
      chosen_ = false;
      screen_frames_ = 0;
    }
    if (done_) return;
    // A stage that makes no progress for a minute of play has stalled.
    if (++screen_frames_ > stall_frames && screen != "rm_menu" && screen != "rm_8_stuffed_0") {
      log(LogLevel::error, "stuffed plan: ", screen, " made no progress for ", stall_frames,
          " frames");
      engine.platform().device.end_program();
      done_ = true;
      return;
    }
    if (!driver.idle()) return;
    // Nothing reacts while a curtain plays.
    if (scene.first<end_anim>() != nullptr) return;
    if (screen == "rm_menu") {
      tap_workshop_door(scene, driver, "rm_8_stuffed_0");
    } else if (screen == "rm_8_stuffed_0") {
      done_ = end_on_next_toy(engine, scene, packed_, toys_, "stuffed");
    } else if (screen == "rm_8_stuffed_1") {
      fabric(scene, driver);
    } else if (screen == "rm_8_stuffed_2") {
      pattern(scene, driver);
    } else if (screen == "rm_8_stuffed_3") {
      sew(scene, driver);
    } else if (screen == "rm_8_stuffed_4") {
      fill(scene, driver);
    } else if (screen == "rm_8_stuffed_packaging") {
      pack(scene, driver);
    }
  }

 private:
  void fabric(Scene& scene, TouchDriver& driver) {
    // Once a roll has been tapped, the rolls are left alone and only the next-stage button is
    // awaited.
    if (chosen_) {
      if (auto* button = scene.first<g8_stuf_btn_next_lvl>(); button && button->mt_enable) {
        driver.tap(button->pos);
        driver.wait(look_again_frames);
      } else {
        driver.wait(settle_frames);
      }
      return;
    }
    // A roll other than the first one offered, so the fabric is visibly chosen.
    const auto rolls = scene.all<g8_stuf_cloth_scroll>();
    // Walks from the last roll down to the first. The test comes before the decrement, so the
    // unsigned index never wraps inside the body: three rolls give 2, 1, 0, and an empty list
    // gives nothing. The first roll is taken only when every other one is disabled.
    for (size_t i = rolls.size(); i-- > 0;) {
      if (!rolls[i]->mt_enable) continue;
      driver.tap(rolls[i]->pos);
      driver.wait(look_again_frames);
      chosen_ = true;
      return;
    }
    driver.wait(settle_frames);
  }

  void fill(Scene& scene, TouchDriver& driver) {
    const g8_stuf_4_control* control = scene.first<g8_stuf_4_control>();
    // The control holds the point that both kinds of drag aim for, so nothing can be queued
    // without it.
    if (!control) return;
    // Tufts go first: an accessory is dragged only in a call where no tuft can be picked up. One
    // already in flight is skipped, so it is not grabbed twice.
    for (auto* tuft : scene.all<g8_stuf_wool>()) {
      if (!tuft->mt_enable || tuft->flying()) continue;
      driver.drag(tuft->pos, control->toy_centre, drag_frames);
      driver.wait(settle_frames);
      return;
    }
    for (auto* a : scene.all<g8_stuf_accessory>()) {
      // An accessory that is not yet fully opaque is left for a later call.
      if (a->placed || !a->mt_enable || a->flying() || a->opacity < 1) continue;
      driver.drag(a->pos, control->toy_centre, drag_frames);
      driver.wait(settle_frames);
      return;
    }
    driver.wait(look_again_frames);
  }

  // Lays every waiting paper piece on its outline, then taps the pieces one by one to cut them.
  void pattern(Scene& scene, TouchDriver& driver) {
    for (auto* piece : scene.all<g8_stuf_pattern>()) {
      // Pieces already laid or in their second phase are passed over, so this loop runs dry before
      // any cutting starts.
      if (!piece->mt_enable || piece->second_phase || piece->placed) continue;
      driver.drag(piece->pos, {piece->tar_x, piece->tar_y}, drag_frames);
      driver.wait(settle_frames);
      return;
    }
    // While scissors are in the scene no other piece is tapped, which keeps the cuts one at a
    // time.
    if (scene.first<g8_stuf_scissors>() == nullptr) {
      for (auto* piece : scene.all<g8_stuf_pattern>()) {
        if (!piece->mt_enable || !piece->second_phase) continue;
        driver.tap(piece->pos);
        driver.wait(settle_frames);
        return;
      }
    }
    driver.wait(settle_frames);
  }

  // Holds the machine in long presses, lifting the finger in between as a child would.
  void sew(Scene& scene, TouchDriver& driver) {
    if (auto* machine = scene.first<g8_stuf_sewing_machine>(); machine && machine->mt_enable) {
      // A press of 150 frames is two and a half seconds at the 60 frames a second that
      // stall_frames reckons with. The next call presses again for as long as the machine takes
      // touches.
      driver.tap(machine->pos, 0, sew_hold_frames);
      driver.wait(settle_frames);
      return;
    }
    driver.wait(settle_frames);
  }

  // Every toy of a round is a different one.
  void note_toy(Scene& scene) {
    const stage_control* stage = scene.first<stage_control>();
    if (!stage) return;
    const int toy = stage->globals().toy_type;
    // A full round is cleared before the comparison, so a toy may come again in the next round.
    // With nine toys, the tenth finds nine entries, empties the list and is logged as 1 of the
    // round.
    if (made_.size() % stuffed_toy_count == 0) made_.clear();
    for (int m : made_)
      if (m == toy) log(LogLevel::error, "stuffed plan: toy ", toy, " came twice in one round");
    // A repeat is logged but still recorded, which keeps the round's length right, and the run
    // goes on.
    made_.push_back(toy);
    log(LogLevel::info, "stuffed plan: making toy ", toy, " (", made_.size(), " of the round)");
  }

  void pack(Scene& scene, TouchDriver& driver) { queue_packing_step(scene, driver); }

  int toys_;
  int packed_ = 0;
  static constexpr int stall_frames = 60 * 60;
  static constexpr int sew_hold_frames = 150;
  // Set when the roll's tap is queued, not when the game has reacted to it.
  bool chosen_ = false;
  int screen_frames_ = 0;
  std::vector<int> made_;
  bool done_ = false;
  std::string last_screen_;
};

}  // namespace

std::unique_ptr<AutoplayPlan> make_stuffed_plan(int toys) {
  if (toys <= 0) return nullptr;
  return std::make_unique<StuffedPlan>(toys);
}

}  // namespace wk::bot
