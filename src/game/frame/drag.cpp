/*
 * Moves an object either under a finger or in a straight flight to a target. A press cancels a
 * flight and records the finger's offset; while held, each step places the object from the finger,
 * then corrects that place against the view and the buttons. A flight advances only while the
 * object is not held, and ends in on_arrive. The corrections rely on touch_box, which is worked
 * out afresh from the current position, scale and angle.
 */
#include "game/frame/drag.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/base/globals.h"
#include "game/frame/btn.h"
#include "game/frame/drag_table.h"
#include "game/game.h"

namespace wk::game {

void set_bbox(Picture& picture) {
  picture.touch_rect =
      Rect{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
}

// Centres a touch area of at least the asked size on the picture. A width of 151 on a 100 wide
// picture gives a margin of ceil(25.5) = 26, so the area runs from -26 and is 152 wide. Without
// allow_shrink a smaller request leaves the margin at 0.
void set_bbox(Picture& picture, float width, float height, bool allow_shrink) {
  const float pw = static_cast<float>(picture.width);
  const float ph = static_cast<float>(picture.height);
  float mx = std::ceil((width - pw) / 2);
  float my = std::ceil((height - ph) / 2);
  if (!allow_shrink) {
    mx = std::clamp(mx, 0.0f, std::max(0.0f, width));
    my = std::clamp(my, 0.0f, std::max(0.0f, height));
  }
  picture.touch_rect = Rect{-mx, -my, pw + 2 * mx, ph + 2 * my};
}

std::optional<Rect> drag::touch_box() const {
  if (skeleton || !picture || !picture->touch_rect || !(picture->usable() || picture->fallback))
    return touch_object::touch_box();
  // The box's corners drawn the way the picture is drawn (origin, scale, turn).
  const Rect box = *picture->touch_rect;
  const float c = std::cos(angle * std::numbers::pi_v<float> / 180);
  const float s = std::sin(angle * std::numbers::pi_v<float> / 180);
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool first = true;
  for (Vec2 corner : {Vec2{box.x, box.y}, Vec2{box.x + box.w, box.y}, Vec2{box.x, box.y + box.h},
                      Vec2{box.x + box.w, box.y + box.h}}) {
    const float lx = (corner.x - picture->origin.x) * scale.x;
    const float ly = (corner.y - picture->origin.y) * scale.y;
    // With y growing downward, an angle of 90 puts a corner 10 right of the origin at 10 above it.
    // The result is the upright box around all four turned corners.
    const Vec2 p{pos.x + lx * c + ly * s, pos.y - lx * s + ly * c};
    x0 = first ? p.x : std::min(x0, p.x), x1 = first ? p.x : std::max(x1, p.x);
    y0 = first ? p.y : std::min(y0, p.y), y1 = first ? p.y : std::max(y1, p.y);
    first = false;
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

void drag::on_press() {
  flying_ = false;
  md = 1;
  md_x = pos.x - mt_mouse_x;
  md_y = pos.y - mt_mouse_y;
}

void drag::on_release() {
  md = 0;
}

void drag::on_step() {
  if (md == 1) {
    // The position restarts from the finger each step, so corrections do not pile up from frame to
    // frame.
    follow_finger();
    keep_in_view();
    push_off_buttons();
  } else if (flying_) {
    advance_flight();
  }
}

void drag::follow_finger() {
  pos = {mt_mouse_x + md_x, mt_mouse_y + md_y};
}

void drag::keep_in_view() {
  const Globals& g = globals();
  std::optional<Rect> box = touch_box();
  if (!box) return;
  if (box->y < g.view_y) {
    pos.y += g.view_y - box->y;
  } else if (box->y + box->h > g.view_y_end) {
    pos.y -= box->y + box->h - g.view_y_end;
  }
  box = touch_box();  // the box follows each move at once
  if (!box) return;
  if (box->x < g.view_x) {
    pos.x += g.view_x - box->x;
  } else if (box->x + box->w > g.view_x_end) {
    pos.x -= box->x + box->w - g.view_x_end;
  }
}

void drag::push_off_buttons() {
  const std::optional<Rect> box = touch_box();
  if (!box) return;
  for (const btn* b : scene().all<btn>()) {
    const std::optional<Rect> button = b->touch_box();
    if (!button) continue;
    const bool overlap = box->x < button->x + button->w && button->x < box->x + box->w &&
                         box->y < button->y + button->h && button->y < box->y + box->h;
    if (!overlap) continue;
    // Out the nearer way: left past the button's left edge, or down past its bottom.
    const float dx = std::abs(box->x + box->w - button->x);
    const float dy = std::abs(box->y - (button->y + button->h));
    // With the box's right edge 20 past the button's left and its top 40 above the button's
    // bottom, it moves left by 20.
    if (dx < dy) {
      pos.x -= dx;
    } else {
      pos.y += dy;
    }
    return;  // one button a frame
  }
}

void drag::fly_to(Vec2 target) {
  md = 0;
  flight_target_ = target;
  flying_ = true;
  // A flight of no length arrives within this call, not on the next step.
  if (pos == target) {
    flying_ = false;
    on_arrive();
  }
}

void drag::advance_flight() {
  const Vec2 d = flight_target_ - pos;
  const float left = std::sqrt(d.x * d.x + d.y * d.y);
  // Snapping within one step's reach avoids overshooting and keeps a zero distance out of the
  // division below.
  if (left <= drop_flight_speed) {
    pos = flight_target_;
    // Cleared before on_arrive, so a new flight begun there is not cancelled.
    flying_ = false;
    on_arrive();
    return;
  }
  pos = pos + d * (drop_flight_speed / left);
}

}  // namespace wk::game
