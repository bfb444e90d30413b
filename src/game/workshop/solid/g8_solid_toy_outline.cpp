/*
 * Fades in the faint picture that marks a detail's place and, when given a partner spot, makes a
 * second outline from a timer. The show call must come before that timer fires, because the
 * partner copies its name and picture path.
 */
#include "game/workshop/solid/g8_solid_toy_outline.h"

#include <algorithm>

#include "game/workshop/common/workshop_common.h"
#include "game/workshop/solid/g8_solid_1_control.h"
#include "game/workshop/solid/solid_details_table.h"

namespace wk::game {

void g8_solid_toy_outline::show(std::string_view outline_name, std::string_view path) {
  name = std::string(outline_name);
  path_ = std::string(path);
  picture = workshop_picture(game(), path);
  scale = {detail_placed_scale, detail_placed_scale};
  opacity = 0;
}

void g8_solid_toy_outline::add_partner(Vec2 at, float partner_depth) {
  partner_at_ = at;
  partner_depth_ = partner_depth;
  set_timer(k_timer_partner, 1);
}

void g8_solid_toy_outline::on_step() {
  opacity = std::min(1.0f, opacity + outline_fade_in_step);
}

void g8_solid_toy_outline::on_timer(int timer) {
  if (timer != k_timer_partner || !partner_at_) return;
  auto* stage = control.get();
  auto& partner = stage ? stage->make_outline(*partner_at_, partner_depth_)
                        : scene().create<g8_solid_toy_outline>(*partner_at_, partner_depth_);
  // The partner gets no spot of its own here, so the chain stops at two: "car_1" makes "car_1_1".
  partner.show(name + std::string(wheel_copy_suffix), path_);
  partner_at_.reset();
}

}  // namespace wk::game
