/*
 * Plays the workshop by choosing an action from the current screen's name each time the driver is
 * idle. Assembling and packing queue one touch at a time and look again, while painting queues a
 * whole round at once. Toys are counted as the packaging screen is left, and that count decides
 * when the run ends on the toy choice.
 */
#include "app/bot/plan_solid.h"

#include "app/bot/plan_packaging.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/frame/end_anim.h"
#include "game/workshop/common/g8_stuf_btn_next_lvl.h"
#include "game/workshop/solid/g8_solid_paint.h"
#include "game/workshop/solid/g8_solid_part.h"
#include "game/workshop/solid/g8_solid_toy.h"
#include "game/workshop/solid/g8_solid_toy_detail.h"

namespace wk::bot {

namespace {

using namespace wk::game;

}  // namespace

// Searched on a grid over the part's box, nearest the middle first.
std::optional<Vec2> visible_point(const Scene& scene, const g8_solid_part& part) {
  const std::optional<Rect> box = part.touch_box();
  if (!box) return std::nullopt;
  const std::vector<g8_solid_part*> parts = scene.all<g8_solid_part>();
  const Vec2 middle{box->x + box->w / 2, box->y + box->h / 2};
  std::optional<Vec2> best;
  float best_d = 0;
  constexpr int grid = 12;
  for (int iy = 0; iy <= grid; ++iy) {
    for (int ix = 0; ix <= grid; ++ix) {
      // Thirteen points a side, from 4% to 96% of the box, which keeps taps off its very edge. For
      // a box 100 wide the offsets run from 4 to 96, and ix = 6 gives 50, the exact middle.
      const Vec2 p{box->x + box->w * (0.04f + 0.92f * ix / grid),
                   box->y + box->h * (0.04f + 0.92f * iy / grid)};
      if (!part.touch_test(p)) continue;
      // A smaller depth is nearer the viewer. Parts that do not take touches cannot cover this
      // one, nor can parts at the same depth.
      const bool covered = std::any_of(parts.begin(), parts.end(), [&](const g8_solid_part* o) {
        return o != &part && o->mt_enable && o->depth < part.depth && o->touch_test(p);
      });
      if (covered) continue;
      const Vec2 d = p - middle;
      const float dist = d.x * d.x + d.y * d.y;
      // Squared distances are enough for comparing; on a tie the point scanned first is kept.
      if (!best || dist < best_d) best = p, best_d = dist;
    }
  }
  return best;
}

int queue_painting(Scene& scene, TouchDriver& driver) {
  const std::vector<g8_solid_paint*> pots = scene.all<g8_solid_paint>();
  // Also keeps the modulo below from dividing by zero.
  if (pots.empty()) return 0;
  int n = 0;
  // A different paint for each part, from pot to pot.
  for (auto* part : scene.all<g8_solid_part>()) {
    if (!part->paintable || !part->mt_enable) continue;
    const std::optional<Vec2> at = visible_point(scene, *part);
    if (!at) continue;
    // n grows only for parts that get a tap, so a hidden part uses up no pot. With three pots and
    // five visible parts, the pots go 0, 1, 2, 0, 1.
    driver.tap(pots[n++ % pots.size()]->pos);
    driver.wait(settle_frames);
    driver.tap(*at);
    driver.wait(settle_frames);
  }
  return n;
}

namespace {

class SolidPlan final : public AutoplayPlan {
 public:
  explicit SolidPlan(int toys) : toys_(toys) {}

  void before_frame(Engine& engine, TouchDriver& driver) override {
    Scene& scene = engine.scene();
    const std::string& screen = scene.current_screen();
    // Done before the idle check, so a screen change is noticed even while touches are still
    // playing. Going to the pause does not count as a packed toy: packaging, pause, packaging, toy
    // choice adds one.
    if (screen != last_screen_) {
      if (last_screen_ == "rm_8_solid_packaging" && screen != "rm_pause") ++packed_;
      last_screen_ = screen;
      painted_ = false;
    }
    if (!driver.idle() || done_) return;
    // Nothing reacts while a curtain plays.
    if (scene.first<end_anim>() != nullptr) return;
    if (screen == "rm_menu") {
      tap_workshop_door(scene, driver, "rm_8_solid_0");
    } else if (screen == "rm_8_solid_0") {
      done_ = end_on_next_toy(engine, scene, packed_, toys_, "solid");
    } else if (screen == "rm_8_solid_1") {
      assemble(scene, driver);
    } else if (screen == "rm_8_solid_2") {
      paint(scene, driver);
    } else if (screen == "rm_8_solid_packaging") {
      pack(scene, driver);
    }
  }

 private:
  void assemble(Scene& scene, TouchDriver& driver) {
    for (auto* d : scene.all<g8_solid_toy_detail>()) {
      // One detail per call, so the next one is chosen from the scene as it stands after this
      // drag.
      if (d->placed || d->returning || !d->mt_enable || d->opacity < 1 || d->index < 0) continue;
      driver.drag(d->pos, d->target, drag_frames);
      driver.wait(settle_frames);
      return;
    }
    driver.wait(look_again_frames);
  }

  void paint(Scene& scene, TouchDriver& driver) {
    // The button is ignored until a round of painting has been queued. If that is done but no
    // button exists, control falls through and another round is queued.
    if (auto* button = scene.first<g8_stuf_btn_next_lvl>(); button && painted_) {
      if (button->mt_enable) {
        driver.tap(button->pos);
        driver.wait(look_again_frames);
      } else {
        driver.wait(settle_frames);
      }
      return;
    }
    // When no part could be painted the flag stays false, and painting is tried again on the next
    // idle frame.
    if (queue_painting(scene, driver) > 0) painted_ = true;
  }

  void pack(Scene& scene, TouchDriver& driver) { queue_packing_step(scene, driver); }

  int toys_;
  int packed_ = 0;
  bool painted_ = false;
  bool done_ = false;
  std::string last_screen_;
};

}  // namespace

std::unique_ptr<AutoplayPlan> make_solid_plan(int toys) {
  if (toys <= 0) return nullptr;
  return std::make_unique<SolidPlan>(toys);
}

}  // namespace wk::bot
