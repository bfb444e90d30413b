/*
 * Takes a pattern piece through laying, cutting and flight, mostly from on_step: it fades the
 * paper in, tests a held piece against the outlines, glides a loose one home, then fades between
 * the pictures and follows the flight path. Home is (strt_x, strt_y), so snapping only has to
 * overwrite it with the target. show has to run first, as it sets the home, the number and the
 * pictures. The stage behind control may be absent, and every use checks for that.
 */
#include "game/workshop/stuffed/g8_stuf_pattern.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/stuffed/g8_stuf_2_control.h"
#include "game/workshop/stuffed/g8_stuf_scissors.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "game/workshop/stuffed/pattern_kinds.h"
#include "game/workshop/stuffed/pattern_table.h"

namespace wk::game {

namespace {
// Held, or on its way somewhere during the laying.
bool busy(const g8_stuf_pattern& p) {
  // The exact comparison works because glide_home ends by assigning home itself, not a point near
  // it.
  return p.md == 1 || (!p.second_phase && (p.pos.x != p.strt_x || p.pos.y != p.strt_y));
}
}  // namespace

PictureRef g8_pattern_sprite(Game& game, int piece) {
  const int toy = checked_stuffed_toy(game.globals.toy_type);
  return game.sprites
      .loadSprite(pattern_picture(stuffed_toy_names[static_cast<size_t>(toy)], piece),
                  pattern_cache(piece))
      .picture;
}

void g8_stuf_pattern::show(int toy_number, int piece) {
  toy_ = toy_number;
  // Home is wherever the piece stands at this call, so it must be positioned beforehand.
  strt_x = pos.x, strt_y = pos.y;
  take_number(piece);
  opacity = 0;
  mt_enable = false;
}

void g8_stuf_pattern::take_number(int piece) {
  numb = piece;
  const std::string_view name = stuffed_toy_names[static_cast<size_t>(toy_)];
  // The paper follows toy_type in the globals, while the fabric pictures and the target follow
  // toy_, so both must name the same toy.
  paper_ = g8_pattern_sprite(game(), piece);
  tissue_ = game().sprites.loadSprite(tissue_picture(name, piece), tissue_cache(piece)).picture;
  tissue_fly_ =
      game().sprites.loadSprite(tissue_fly_picture(name, piece), tissue_fly_cache(piece)).picture;
  picture = paper_;
  const Vec2 target = fabric_part_position(toy_, piece);
  tar_x = target.x, tar_y = target.y;
  if (picture) {
    // Half the longer side is the snapping radius: a 120 by 80 picture snaps within 60 of its
    // target.
    tar_rad = static_cast<float>(std::max(picture->width, picture->height)) / 2;
    set_bbox(*picture, pattern_wait_box, pattern_wait_box, false);
  }
}

// Compares the piece's position with each candidate outline and keeps the nearest within tar_rad.
// With a radius of 60, its own outline 50 away and a free twin's 20 away, the twin wins; at equal
// distances the lower number stays. A negative kind means the piece has no twins.
int g8_stuf_pattern::outline_under() const {
  auto* stage = control.get();
  // Its own outline, or the nearest free one of a piece that looks just like it.
  int best = -1;
  float best_d = 0;
  const int kind = pattern_kind(toy_, numb);
  const int last = stage ? stage->pattern_count : numb;
  for (int place = 0; place <= last; ++place) {
    if (place != numb && (kind < 0 || pattern_kind(toy_, place) != kind)) continue;
    if (place != numb && stage && !stage->outline_free(place)) continue;
    const float d = distance(pos, fabric_part_position(toy_, place));
    if (d > tar_rad || (best >= 0 && d >= best_d)) continue;
    best = place;
    best_d = d;
  }
  return best;
}

void g8_stuf_pattern::others_touchable(bool touchable) const {
  g8_stuf_2_control* stage = control.get();
  if (!stage) return;
  for (auto* other : stage->pieces()) {
    if (other == this) continue;
    if (!touchable) {
      // Pieces still fading in are skipped when touch returns; on_step enables them once they are
      // fully visible.
      other->mt_enable = false;
    } else if (!other->placed && other->faded_in_) {
      other->mt_enable = true;
    }
  }
}

void g8_stuf_pattern::on_press() {
  if (!mt_enable || md == 1) return;
  if (auto* stage = control.get()) stage->piece_pressed();
  if (!second_phase) {
    others_touchable(false);
    drag::on_press();
    // on_release and snap each add this step back. Only one of them does so per press, because
    // snap clears md and on_release then returns early.
    depth -= pattern_depth_step;
    if (picture) set_bbox(*picture);
    return;
  }
  g8_stuf_2_control* stage = control.get();
  // One cut at a time: a tap is ignored while the stage still has scissors.
  if (stage && stage->scissors) return;
  if (stage) {
    for (auto* p : stage->pieces()) p->mt_enable = false;
  }
  start_cutting();
}

void g8_stuf_pattern::on_release() {
  if (second_phase || md != 1) return;
  drag::on_release();
  depth += pattern_depth_step;
  const Vec2 home{strt_x, strt_y};
  const float d = distance(pos, home);
  // A piece this close to home is put there directly. No glide follows, so arrive_home won't run,
  // and the waiting box and the others' touch are restored here.
  if (d < pattern_jump_home_distance) {
    pos = home;
    if (picture) set_bbox(*picture, pattern_wait_box, pattern_wait_box, false);
    others_touchable(true);
    return;
  }
  mt_enable = false;
  back = true;
  // The speed is fixed once for the whole glide and grows with the distance, so a far piece
  // doesn't take proportionally longer.
  speed_ = pattern_return_speed + d / pattern_return_divisor;
  game().sounds.snd("snd_return");
}

void g8_stuf_pattern::snap() {
  // Taken from the finger: it hears nothing more of it.
  md = 0;
  mt_enable = false;
  mt_devId_p = -1;
  mt_over = false;
  placed = true;
  // The target becomes home, so the ordinary glide in on_step carries the piece there.
  strt_x = tar_x, strt_y = tar_y;
  speed_ = pattern_snap_speed + distance(pos, {tar_x, tar_y}) / pattern_snap_divisor;
  depth += pattern_depth_step;
  if (picture) set_bbox(*picture, pattern_placed_box, pattern_placed_box, false);
  if (auto* stage = control.get()) stage->pattern_laid();
  // Laid exactly on its place by the finger: it has arrived already.
  if (pos.x == tar_x && pos.y == tar_y) arrive_home();
}

void g8_stuf_pattern::glide_home() {
  const Vec2 home{strt_x, strt_y};
  const float d = distance(pos, home);
  // Landing when the rest is no longer than one step prevents overshoot: from 25 away at speed 10
  // the piece is 15, then 5 away, then home.
  if (d <= speed_) {
    pos = home;
    arrive_home();
    return;
  }
  pos = pos + (home - pos) * (speed_ / d);
}

void g8_stuf_pattern::arrive_home() {
  if (!placed && faded_in_) mt_enable = true;
  others_touchable(true);
  // back marks a failed drop, which gets its waiting box again; a laid piece keeps the placed box
  // from snap and plays the arrival sound.
  if (back) {
    if (picture) set_bbox(*picture, pattern_wait_box, pattern_wait_box, false);
    back = false;
  } else {
    game().sounds.snd("snd_pattern_arrive");
  }
}

void g8_stuf_pattern::begin_cutting() {
  // The base release is called directly, because this class's own would start a flight home with
  // its sound.
  if (md == 1) drag::on_release();
  pos = {strt_x, strt_y};
  second_phase = true;
  mt_enable = true;
}

void g8_stuf_pattern::start_cutting() {
  auto& scissors = scene().create<g8_stuf_scissors>(pos, scissors_depth);
  scissors.target_id = handle_of(*this);
  scissors.control = control;
  if (auto* stage = control.get()) stage->scissors = handle_of(scissors);
  scissors.p_num = numb;
  // Comes last because it reads p_num.
  scissors.load_contour();
}

void g8_stuf_pattern::start_cut_fade() {
  // The flag also stops the fade-in in on_step, which would otherwise push opacity up again.
  cut_fade_ = true;
  mt_enable = false;
}

void g8_stuf_pattern::on_step() {
  if (md == 1) drag::on_step();
  if (!faded_in_ && !cut_fade_) {
    opacity = std::min(1.0f, opacity + pattern_fade_step);
    if (opacity >= 1) {
      faded_in_ = true;
      bool others_busy = false;
      if (auto* stage = control.get()) {
        for (auto* other : stage->pieces())
          if (other != this && busy(*other)) others_busy = true;
      }
      // While another piece is held or gliding, touch waits: that piece calls
      // others_touchable(true) when it settles, and faded_in_ is already set by then.
      if (!placed && !others_busy) mt_enable = true;
    }
  }
  if (!second_phase) {
    if (md == 1) {
      // Tested on every step of the drag, so the piece snaps while the finger is still down.
      if (const int place = outline_under(); place >= 0) {
        if (place != numb)
          if (auto* stage = control.get()) stage->lay_on_twin(*this, place);
        snap();
      }
    } else if (pos.x != strt_x || pos.y != strt_y) {
      glide_home();
    }
  }
  if (cut_fade_) {
    opacity = std::max(0.0f, opacity - pattern_fade_step);
    // The fabric gains the paper's remaining opacity each step, so it fills in well before the
    // paper is gone. With a fade step of 0.1, alpha goes 0.9, then 1, while opacity is still 0.8.
    alpha = std::min(1.0f, alpha + opacity);
    if (opacity <= 0) {
      alpha = 1;
      cut_fade_ = false;
      mt_enable = false;
      auto* stage = control.get();
      // The cloth starts to fade only when the paper of a cut piece has gone and the stage counts
      // every laid piece as cut.
      if (stage && stage->cuted_parts >= stage->pattern_placed) {
        if (auto* cloth = stage->cloth()) cloth->start_fade_out();
      }
    }
  }
  // Landed pieces are left out: landing zeroes all three opacities, and a cloth still fading would
  // raise alpha2 again.
  if (auto* stage = control.get(); stage && !landed_) {
    // While the leftover fabric fades, each cut piece changes to its flying picture.
    const g8_stuf_cloth* cloth = stage->cloth();
    if (cloth && cloth->fade_out && (cloth->opacity > 0 || alpha > 0)) {
      alpha2 = std::min(1.0f, alpha2 + cloth->opacity);
      if (cloth->opacity <= 0) alpha2 = 1;
      alpha = 0;
    }
  }
  if (end_round) {
    // on_draw puts the fabric pictures at the target, so the target has to follow pos during the
    // flight.
    tar_x = pos.x, tar_y = pos.y;
    const float s = std::max(0.0f, scale.x - flight_shrink_step);
    scale = {s, s};
  }
  follow_path();
}

void g8_stuf_pattern::fly_to_master() {
  // Both the timer and the operation can get here; a second call must not restart the path.
  if (end_round) return;
  end_round = true;
  path_.assign(pattern_flight_points.begin(), pattern_flight_points.end());
  Vec2 hands = pattern_master_position + pattern_flight_end_offset;
  if (auto* stage = control.get())
    if (auto* m = stage->master()) hands = m->pos + pattern_flight_end_offset;
  path_.push_back(hands);
  path_next_ = 0;
  last_leg_ = distance(path_[path_.size() - 2], hands);
}

void g8_stuf_pattern::follow_path() {
  if (path_.empty() || landed_) return;
  const Vec2 next = path_[path_next_];
  float speed = pattern_flight_speed;
  if (path_next_ + 1 == path_.size() && last_leg_ > 0) {
    // The last leg slows evenly to the end.
    const float done = std::clamp(1 - distance(pos, next) / last_leg_, 0.0f, 1.0f);
    // With a last leg of 200 and 50 left, done is 0.75, so the speed is three quarters of the way
    // to pattern_flight_last_speed.
    speed = pattern_flight_speed + (pattern_flight_last_speed - pattern_flight_speed) * done;
  }
  const float d = distance(pos, next);
  if (d > speed) {
    pos = pos + (next - pos) * (speed / d);
    return;
  }
  pos = next;
  if (++path_next_ < path_.size()) return;
  landed_ = true;
  opacity = alpha = alpha2 = 0;
  // Only piece 0 reports, so the stage isn't told once per piece.
  if (numb == 0)
    if (auto* stage = control.get()) stage->pieces_arrived();
}

void g8_stuf_pattern::on_timer(int timer) {
  if (timer != 0) return;
  fly_to_master();
  if (numb == 0) game().sounds.snd("snd_pattern_show");
}

void g8_stuf_pattern::on_operation(int operation) {
  if (operation == op_start_cutting) start_cutting();
  if (operation == op_fly_to_master) fly_to_master();
}

void g8_stuf_pattern::on_draw() {
  if (!visible) return;
  Renderer& renderer = engine().platform().renderer;
  const Color colour = globals().toy_sel_col;
  const Color tint = cut_piece_untinted(toy_, numb) ? k_white : colour;
  // Fabric is drawn at the target and paper at pos; the two differ while a piece is dragged or
  // glides.
  const Vec2 target{tar_x, tar_y};
  if (tissue_fly_ && alpha2 > 0)
    draw_picture(
        renderer, *tissue_fly_,
        {.position = target, .scale = scale, .tint = tint, .opacity = alpha2, .depth = depth});
  if (tissue_ && alpha > 0)
    draw_picture(
        renderer, *tissue_,
        {.position = target, .scale = scale, .tint = tint, .opacity = alpha, .depth = depth});
  if (paper_ && opacity > 0)
    draw_picture(renderer, *paper_,
                 {.position = pos, .scale = scale, .opacity = opacity, .depth = depth});
}

}  // namespace wk::game
