#include "game/frame/btn.h"

#include <cmath>

#include "game/base/globals.h"
#include "game/frame/view_table.h"
#include "game/game.h"
#include "platform/log.h"

namespace wk::game {

Vec2 anchored_position(const Globals& g, Vec2 design, int align_type) {
  if (align_type != btn_align_nearest_corner) {
    log(LogLevel::warning, "button alignment type ", align_type, " unknown; kept in place");
    return design;
  }
  // A button on the centre line belongs to neither side and keeps its design place.
  auto along = [](float at, float start, float end, float ref) {
    if (at < ref / 2) return start + at;
    if (at > ref / 2) return end - (ref - at);
    return at;
  };
  return {along(design.x, g.view_x, g.view_x_end, ref_width),
          along(design.y, g.view_y, g.view_y_end, ref_height)};
}

bool btn::any_pressing(Scene& scene) {
  for (const btn* b : scene.all<btn>())
    if (b->pressing()) return true;
  return false;
}

bool btn::touchable() const {
  const btn* other = locked_by_.get();
  return other == nullptr || !other->pressing();
}

void btn::on_create() {
  // A button that appears while another's press plays waits for that press like the rest.
  for (btn* b : scene().all<btn>()) {
    if (b != this && b->pressing()) {
      locked_by_ = handle_of(*b);
      break;
    }
  }
}

void btn::on_screen_start() {
  if (btn_auto_align) pos = anchored_position(globals(), start_pos, btn_align_type);
}

void btn::play_tap() {
  if (btn_sfx == btn_sfx_button) game().sounds.snd(btn_sound_button);
  if (btn_sfx == btn_sfx_alt) game().sounds.snd(btn_sound_alt);
}

void btn::on_press() {
  if (btn_frozen) return;
  if (btn_pos == 0) {
    play_tap();
    btn_pos = btn_start_pos;
    btn_start_x_scale = scale.x;
    btn_start_y_scale = scale.y;
    btn_end_x_scale = scale.x * btn_press_squash;
    btn_end_y_scale = scale.y * btn_press_squash;
    btn_frozen = true;
    press_frame_ = engine().frame();
  }
  const Handle<btn> self = handle_of(*this);
  for (btn* b : scene().all<btn>())
    if (b != this) b->locked_by_ = self;
}

void btn::on_step() {
  // The frame of the press shows the button as it was; the squash starts on the next one.
  if (btn_pos == 0 || engine().frame() == press_frame_) return;
  btn_pos = std::min(1.0f, btn_pos + btn_delta_pos);
  const float k = std::abs(2 * btn_pos - 1);
  scale = {btn_end_x_scale + (btn_start_x_scale - btn_end_x_scale) * k,
           btn_end_y_scale + (btn_start_y_scale - btn_end_y_scale) * k};
  if (btn_pos >= btn_done) finish_press();
}

void btn::finish_press() {
  btn_pos = 0;
  scale = {btn_start_x_scale, btn_start_y_scale};
  btn_frozen = false;  // the other buttons are free again now that this press has ended
  on_click();
}

void btn::on_draw() {
  Object::on_draw();
  if (!visible || !spr || !spr->usable()) return;
  draw_picture(engine().platform().renderer, *spr,
               {.position = pos + label_offset,
                .scale = scale,
                .angle = angle,
                .tint = col,
                .opacity = opacity,
                .depth = depth});
}

}  // namespace wk::game
