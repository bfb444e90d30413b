/*
 * Runs the assembling as a loop over groups. Each detail whose group equals step gets a tray place
 * and an outline; letting go of one leads to detail_released, which either snaps it or sends it
 * back. A snap marks the detail placed, lets group_check open the next group when nothing is
 * waiting, and counts the drop. When the count reaches the number of table details the praise
 * starts, and its operation finishes the stage. The handles in details_made_ and outlines_ are how
 * later drops find the pieces to enable or remove.
 */
#include "game/workshop/solid/g8_solid_1_control.h"

#include <algorithm>
#include <cmath>

#include "game/frame/fsnd.h"
#include "game/game.h"
#include "game/menu/characters_table.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/solid/g8_solid_toy_detail.h"
#include "game/workshop/solid/g8_solid_toy_outline.h"
#include "platform/log.h"

namespace wk::game {

namespace {

// Gives the height of place i out of count. Above three places the span from the first to the
// third height is divided evenly: with count = 5, i = 2 lies halfway. The count of 1 is handled
// first, so count - 1 is not zero in the division.
float tray_y(int count, int i) {
  if (count == 1) return tray_y_of_one[0];
  if (count == 2) return tray_y_of_two[i];
  if (count == 3) return tray_y_of_three[i];
  // More than three never happens with the toys we have; spread them over the same height.
  return tray_y_of_three[0] +
         (tray_y_of_three[2] - tray_y_of_three[0]) * static_cast<float>(i) / (count - 1);
}

}  // namespace

void g8_solid_1_control::build_stage() {
  toy = globals().solid_toy_type;
  // The number indexes the name and detail tables below, so it is replaced before any lookup.
  if (toy < 0 || toy >= solid_toy_count) {
    log(LogLevel::warning, "solid toy number ", toy, " unknown; building the robot");
    toy = solid_robot;
  }
  toy_name = std::string(solid_toy_names[toy]);
  details = solid_toy_details[toy].details;
  detail_count = static_cast<int>(details.size());
  group_count_ = solid_toy_details[toy].group_count;
  snd_lfplay(game(), assemble_task_line);
  offer_next_group();
  fairy_ = handle_of(scene().create<fairy_helper>(fairy_stage_position, assemble_fairy_depth));
  set_timer(stage_hint_timer, assemble_first_hint_frames);
}

// Makes the tray details and outlines for the current step. Past the last group it does nothing,
// so group_check can call it after any finished group, the last one included.
void g8_solid_1_control::offer_next_group() {
  if (step >= group_count_) return;
  std::vector<int> group;
  for (int k = 0; k < detail_count; ++k)
    if (details[k].group == step) group.push_back(k);
  const int n = static_cast<int>(group.size());
  for (int i = 0; i < n; ++i) {
    const SolidDetailSpec& info = details[group[i]];
    const Vec2 at{globals().view_x + detail_tray_x, tray_y(n, i)};
    // Measured at the placed size, not the raw picture size. A detail that reaches either limit
    // starts at the small tray scale and grows while it is dragged out.
    const bool big = info.size.w * detail_placed_scale >= tray_big_width ||
                     info.size.h * detail_placed_scale >= tray_big_height;
    auto& detail = make_detail(at, detail_tray_depth);
    detail.offer(toy, group[i], big ? tray_small_scale : detail_placed_scale);

    auto& outline = make_outline(info.target, info.depth);
    outline.show(info.name, info.outline);
    if (const WheelFamily* family = wheel_family_of(info.name)) {
      for (const WheelSpot& spot : family->spots) {
        // The match is exact, so a wheel's target in the detail table must equal a spot of its
        // family to the last digit, or the outline gets no partner.
        if (spot.at == info.target) {
          outline.add_partner(family->spots[spot.partner].at, wheel_partner_outline_depth);
          break;
        }
      }
    }
  }
}

std::vector<g8_solid_toy_detail*> g8_solid_1_control::live_details() const {
  return live(details_made_);
}

g8_solid_toy_outline& g8_solid_1_control::make_outline(Vec2 at, float at_depth) {
  auto& outline = scene().create<g8_solid_toy_outline>(at, at_depth);
  outline.control = handle_of(*this);
  outlines_.push_back(handle_of(outline));
  return outline;
}

g8_solid_toy_detail& g8_solid_1_control::make_detail(Vec2 at, float at_depth) {
  auto& detail = scene().create<g8_solid_toy_detail>(at, at_depth);
  detail.control = handle_of(*this);
  details_made_.push_back(handle_of(detail));
  return detail;
}

// Finds the family that lists the name, or null for a detail that is no wheel. An empty name
// matches no family, even if a member entry is empty; extra pieces carry such names.
const WheelFamily* g8_solid_1_control::wheel_family_of(std::string_view name) const {
  for (const WheelFamily& family : wheel_families)
    if (std::find(family.members.begin(), family.members.end(), name) != family.members.end() &&
        !name.empty())
      return &family;
  return nullptr;
}

bool g8_solid_1_control::outline_at(Vec2 at) const {
  for (const auto* o : live(outlines_))
    if (o->pos == at) return true;
  return false;
}

void g8_solid_1_control::remove_outline_named(std::string_view name) {
  for (auto* o : live(outlines_))
    if (o->name == name) o->destroy();
}

// Removes the first match only. With x_only the height is ignored, so a partner outline standing
// at another y is still found.
void g8_solid_1_control::remove_outline_at(Vec2 at, bool x_only) {
  for (auto* o : live(outlines_)) {
    if (x_only ? o->pos.x == at.x : o->pos == at) {
      o->destroy();
      return;
    }
  }
}

// Decides a drop. The goal starts as the detail's own target; for a wheel, the first family spot
// within snap_distance replaces it. A wheel dropped near the other spot of its family therefore
// snaps there, although its own target is elsewhere.
void g8_solid_1_control::detail_released(g8_solid_toy_detail& detail) {
  Vec2 drop = detail.target;
  float drop_depth = detail.target_depth;
  int wheel_spot = -1;
  const WheelFamily* family = wheel_family_of(detail.name);
  if (family) {
    for (size_t i = 0; i < family->spots.size(); ++i) {
      if (distance(detail.pos, family->spots[i].at) < snap_distance) {
        drop = family->spots[i].at;
        drop_depth = family->spots[i].depth;
        wheel_spot = static_cast<int>(i);
        break;
      }
    }
  }
  // A wheel spot without its outline is filled already.
  const bool close = distance(detail.pos, drop) < snap_distance;
  if (close && (!family || outline_at(drop))) {
    snap(detail, drop, drop_depth, wheel_spot);
  } else {
    detail.return_to_tray();
  }
  set_timer(stage_hint_timer, assemble_after_release_frames);
}

void g8_solid_1_control::snap(g8_solid_toy_detail& detail, Vec2 at, float at_depth,
                              int wheel_spot) {
  detail.pos = at;
  detail.depth = at_depth;
  detail.mt_enable = false;
  // Set before group_check, which would otherwise count this detail as still waiting and hold back
  // the next group.
  detail.placed = true;
  game().sounds.snd("snd_detail_snap");
  group_check();
  // Counts drops by the child, not pieces on the toy: a wheel that fills two spots adds one, as
  // its copy does not pass through here. That keeps the count comparable with detail_count, the
  // number of table entries.
  ++detail_placed;
  // The toy is whole: the curtain comes once the praise has been heard.
  if (detail_placed == detail_count)
    praise_.start(game(), handle_of<GameObject>(*this), op_praise_heard, false);
  if (wheel_spot >= 0) {
    remove_outline_at(at, false);
  } else {
    remove_outline_named(detail.name);
  }
  place_special(detail, wheel_spot);
}

// Makes the unplaced details touchable again, since picking one up switched the others off. If
// none is left, step moves on: with groups 0 and 1, placing the last detail of group 0 sets step
// to 1 and offers that group.
void g8_solid_1_control::group_check() {
  bool waiting = false;
  for (auto* d : live_details()) {
    if (d->placed) continue;
    d->mt_enable = true;
    waiting = true;
  }
  if (!waiting) {
    ++step;
    offer_next_group();
  }
}

// Swaps or adds pictures after certain drops. The added pieces go through stand_placed, so they
// count as placed at once and never keep a group waiting. Only wheels reach the last branch with a
// spot number of 0 or more.
void g8_solid_1_control::place_special(g8_solid_toy_detail& detail, int wheel_spot) {
  if (detail.name == "ballerina_0") {
    for (const ExtraPieceSpec& piece : ballerina_stand_pieces)
      make_detail(detail.pos, piece.depth).stand_placed("", piece.picture);
    detail.destroy();
  } else if (detail.name == "car_3") {
    detail.set_picture(car_body_piece.picture);
  } else if (detail.name == "car_4") {
    make_detail(car_front_piece.at, car_front_piece.depth)
        .stand_placed("", car_front_piece.picture);
    // Only a car_3 already placed is taken away; one still in the tray stays to be dragged.
    for (auto* d : live_details())
      if (d->name == "car_3" && d->placed) d->destroy();
  } else if (wheel_spot >= 0) {
    const WheelFamily* family = wheel_family_of(detail.name);
    const WheelSpot& spot = family->spots[wheel_spot];
    const WheelSpot& partner = family->spots[spot.partner];
    // The copy stands on the partner spot but takes its depth from the spot that was filled. Its
    // outline has to go too, because outline_at treats a spot with an outline as free.
    auto& copy = make_detail(partner.at, spot.copy_depth);
    copy.stand_placed(detail.name + std::string(wheel_copy_suffix), details[detail.index].picture);
    remove_outline_at(partner.at, true);
  }
}

// Points the fairy at the first detail that can still be dragged, from where it lies to its
// target. While she is already shown the turn is skipped, but the timer is set again either way so
// the hints go on.
void g8_solid_1_control::on_timer(int timer) {
  if (timer != stage_hint_timer) return;
  fairy_helper* fairy = fairy_.get();
  if (fairy && !fairy->shown()) {
    for (auto* d : live_details()) {
      // A negative index has no table entry, and so no hint line to read.
      if (!d->mt_enable || d->placed || d->index < 0) continue;
      call_fairy_help(game(), details[d->index].hint, d->pos.x, d->pos.y, d->target.x, d->target.y);
      break;
    }
  }
  set_timer(stage_hint_timer, assemble_hint_frames);
}

void g8_solid_1_control::on_draw() {
  draw_tray(game(), tray_width, tray_opacity, depth, "<assembling tray>");
}

void g8_solid_1_control::on_operation(int operation) {
  if (operation == op_praise_heard && praise_.heard()) finish_stage();
}

}  // namespace wk::game
