#include "game/frame/fsnd.h"

#include "game/game.h"

namespace wk::game {

void snd_lfplay(Game& game, std::string_view name, Handle<GameObject> callback, int operation) {
  game.engine.scene().create<fsnd>({0, 0}, 0, std::string(name), std::move(callback), operation);
}

void fsnd::on_create() {
  start_line();
}

void fsnd::start_line() {
  if (globals().sound == 0) {
    finish(true);
    return;
  }
  f_name = globals().current_mod + "/" + name;
  if (f_name.rfind('.') == std::string::npos || f_name.rfind('.') < f_name.rfind('/'))
    f_name += ".ogg";
  if (!engine().platform().storage.data_exists(f_name)) {
    finish(true);  // a missing line is skipped: nobody waits for it
    return;
  }
  sound = engine().platform().audio.play(
      f_name, {.loop = false, .priority = default_sound_priority, .volume = 1, .stream = true});
  started_ = true;
}

void fsnd::on_step() {
  if (!started_ || finished_) return;
  const double position = engine().platform().audio.position(sound);
  if (position == last_position_) {
    if (++still_ >= still_frames_to_end) {
      finish(true);
      return;
    }
  } else {
    still_ = 0;
  }
  last_position_ = position;
  if (position > 0) {
    playing_ = true;
  } else if (playing_) {
    finish(true);
  }
}

void fsnd::silence() {
  if (sound != 0) engine().platform().audio.stop(sound);
}

void fsnd::on_screen_end() {
  if (!scene().preserving()) finish(false);
}

void fsnd::on_destroy() {
  if (sound != 0) {
    engine().platform().audio.stop(sound);
    sound = 0;
  }
}

void fsnd::finish(bool with_callback) {
  if (finished_) return;
  finished_ = true;
  silence();
  sound = 0;
  destroy();
  if (with_callback) {
    if (GameObject* target = cb_obj.get(); target && cb_ev >= 0) target->on_operation(cb_ev);
  }
}

}  // namespace wk::game
