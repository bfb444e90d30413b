#include "game/frame/end_anim.h"

#include "game/frame/mt_pool.h"
#include "game/frame/navigation.h"
#include "game/frame/navigation_table.h"
#include "game/frame/screen_names.h"
#include "game/frame/view_table.h"
#include "game/game.h"

namespace wk::game {

end_anim& open_curtain(Game& game) {
  return game.engine.scene().create<end_anim>(design_centre, curtain_depth);
}

end_anim& close_curtain(Game& game, std::string_view screen) {
  end_anim& curtain = open_curtain(game);
  curtain.close_to(screen);
  return curtain;
}

void end_anim::on_create() {
  Sprite sprite = game().sprites.loadSprite(curtain_path, curtain_cache_name);
  skeleton = std::make_unique<SkeletonInstance>(sprite.skeleton);
  skeleton->set_track(curtain_open);
  set_freeze(true);
  rm = std::string(screen_menu);
  game().sounds.snd(curtain_sound);
}

void end_anim::close_to(std::string_view screen) {
  rm = std::string(screen);
  if (skeleton) skeleton->set_track(curtain_close);
  // What closes a curtain is the child's doing (a door, a finished stage): the hint or task that
  // was still being said has been acted on, and ends now rather than hold the curtain.
  end_lines_acted_on(game());
}

void end_anim::set_freeze(bool on) {
  mtPool* pool = scene().first<mtPool>();
  if (pool == nullptr) return;
  if (on) {
    pool->hold_freeze(*this);
  } else {
    pool->release_freeze(*this);
  }
}

void end_anim::on_animation_end(std::string_view track) {
  if (track == curtain_close) {
    // The closed curtain stays on the last frame, covering the screen, until the screen goes.
    // The screen's closing line (the praise) is heard to its end first (the pause screen holds
    // its voices, so not there); touch stays frozen meanwhile, as nothing under the curtain is
    // to be touched. No other line holds it: those were ended when the curtain began to close.
    fsnd* line = speaking_closing_line(game());
    if (line && scene().current_screen() != screen_pause) {
      held_line_ = scene().handle_of(*line);
      holding_ = true;
    } else {
      leave();
    }
  } else if (track == curtain_open) {
    set_freeze(false);
    destroy();
  } else {
    set_freeze(false);
  }
}

void end_anim::on_step() {
  if (holding_ && !held_line_) leave();
}

void end_anim::leave() {
  if (left_) return;
  left_ = true;
  holding_ = false;
  held_line_.reset();
  set_freeze(false);
  if (scene().current_screen() == screen_pause) {
    change_screen_directly(game(), rm);
  } else {
    go_to_screen(game(), rm, Transition::fade, Pictures::release);
  }
}

void end_anim::on_destroy() {
  set_freeze(false);
}

}  // namespace wk::game
