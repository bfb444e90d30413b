/*
 * Keeps the back half of a box matched to its front by copying place, scale and opacity in
 * on_end_step, and destroys itself once the front is gone.
 */
#include "game/workshop/packaging/g8_pack_package_back.h"

#include "game/game.h"
#include "game/workshop/packaging/g8_pack_package.h"
#include "game/workshop/packaging/pack_table.h"

namespace wk::game {

void g8_pack_package_back::show(std::string_view path, std::string_view cache_name) {
  Sprite sprite = game().sprites.loadSprite(path, cache_name);
  skeleton = std::make_unique<SkeletonInstance>(sprite.skeleton);
  // Stays hidden until the front lands on the table and sets visible.
  visible = false;
  play(box_idle_tray, true);
}

void g8_pack_package_back::play(std::string_view track, bool loop) {
  if (skeleton) skeleton->set_track(track, loop);
}

void g8_pack_package_back::on_end_step() {
  const g8_pack_package* f = front.get();
  if (!f) {
    destroy();
    return;
  }
  pos = f->pos;
  scale = f->scale;
  opacity = f->opacity;
}

void g8_pack_package_back::on_animation_end(std::string_view track) {
  // The front starts only the action tracks on this half, so it moves on to the idle ones itself.
  if (track == box_open) play(box_idle_open, true);
  if (track == box_close) play(box_idle_tray, true);
}

}  // namespace wk::game
