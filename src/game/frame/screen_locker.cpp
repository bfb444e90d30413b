/*
 * Lays a dark sheet over the visible area beneath a window and turns a press on it into the
 * operation number the window's owner chose, reaching that owner through a handle.
 */
#include "game/frame/screen_locker.h"

#include <limits>

#include "game/base/globals.h"
#include "game/game.h"

namespace wk::game {

screen_locker& create_screen_locker(Scene& scene, Object& owner, int ev) {
  screen_locker& locker = scene.create<screen_locker>({0, 0}, owner.depth);
  locker.obj = scene.handle_of(owner);
  locker.ev = ev;
  locker.depth = owner.depth + 1;  // one step beneath its window
  return locker;
}

void screen_locker::on_create() {
  float top = std::numeric_limits<float>::infinity();
  for (const Object* o : scene().all<Object>())
    if (o != this) top = std::min(top, o->depth);
  // With other objects at -20 and 0 this gives -30; with none, top stays infinite and counts as 0,
  // giving -10.
  depth = (top == std::numeric_limits<float>::infinity() ? 0 : top) - k_above_all;
  fix_pos();
}

void screen_locker::on_end_step() {
  fix_pos();
}

std::optional<Rect> screen_locker::touch_box() const {
  const Globals& g = globals();
  return Rect{pos.x, pos.y, g.game_width, g.game_height};
}

void screen_locker::on_draw() {
  if (!visible) return;
  const Globals& g = globals();
  Quad q;
  q.source = {0, 0, g.game_width, g.game_height};
  q.position = pos;
  q.tint = k_black;
  q.opacity = k_dark_opacity;
  q.depth = depth;
  q.debug_name = "<screen locker>";
  engine().platform().renderer.draw_quad(q);
}

void screen_locker::on_press() {
  // The handle yields null once the owner is gone, and the press then does nothing.
  if (Object* o = obj.get()) o->on_operation(ev);
}

}  // namespace wk::game
