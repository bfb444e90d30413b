/*
 * Speaks voice lines one at a time and tells the callers when a line ends. A request either joins
 * the line already speaking under that name or creates a new one, which makes the older ones give
 * way once it has started. From then on on_step watches the playback position, and finish stops
 * the sound, destroys the object and runs the callbacks.
 */
#include "game/frame/fsnd.h"

#include "game/game.h"
#include "platform/log.h"

namespace wk::game {

Handle<fsnd> snd_lfplay(Game& game, std::string_view name, Handle<GameObject> callback,
                        int operation) {
  Scene& scene = game.engine.scene();
  if (fsnd* same = speaking_voice(game); same && same->name == name) {
    same->join(std::move(callback), operation);
    return scene.handle_of(*same);
  }
  // Listed before the new line exists, so the loop below cannot stop it. If the new line cannot
  // play, the early return leaves the old voice speaking.
  const std::vector<fsnd*> before = scene.all<fsnd>();
  fsnd& line = scene.create<fsnd>({0, 0}, 0, std::string(name), std::move(callback), operation);
  if (!line.speaking()) return {};  // it could not play and has called back already
  Handle<fsnd> started = scene.handle_of(line);
  // Only one voice is heard: whatever was speaking ends where it is.
  for (fsnd* other : before) other->give_way();
  return started;
}

fsnd* speaking_voice(Game& game) {
  for (fsnd* line : game.engine.scene().all<fsnd>())
    if (line->speaking()) return line;
  return nullptr;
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
  // Only a dot after the last slash counts as an extension: "hint" becomes "hint.ogg", "hint.wav"
  // stays as it is.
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

void fsnd::join(Handle<GameObject> callback_object, int callback_operation) {
  joined_.emplace_back(std::move(callback_object), callback_operation);
}

void fsnd::on_step() {
  if (!started_ || finished_) return;
  // All sound is held (the hall while its window is left): the line waits, it has not stalled.
  if (game().sounds.paused()) return;
  if (++heard_frames_ > longest_line_frames) {
    log(LogLevel::warning, "voice: ", f_name, " is still playing after ",
        longest_line_frames / k_frames_per_second, " s, longer than any line; it ends here");
    finish(true);
    return;
  }
  const double position = engine().platform().audio.position(sound);
  // last_position_ starts at -1, so a line stuck at 0 counts its first still frame on the second
  // reading and ends on the eleventh.
  if (position == last_position_) {
    if (++still_ >= still_frames_to_end) {
      finish(true);
      return;
    }
  } else {
    still_ = 0;
  }
  last_position_ = position;
  // Position 0 means "not begun" until playing_ is set, and "over" after that.
  if (position > 0) {
    playing_ = true;
  } else if (playing_) {
    finish(true);
  }
}

void fsnd::silence() {
  if (sound != 0) engine().platform().audio.stop(sound);
  silenced_ = true;
}

void fsnd::on_screen_end() {
  // A preserved screen keeps its line; otherwise the line ends without calling anyone back.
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
  // Set before the callbacks run: one that asks for the same name again then starts a new line
  // instead of joining this one, and a nested finish returns at once.
  finished_ = true;
  if (sound != 0) engine().platform().audio.stop(sound);
  sound = 0;
  destroy();
  if (!with_callback) return;
  if (GameObject* target = cb_obj.get(); target && cb_ev >= 0) target->on_operation(cb_ev);
  for (auto& [who, operation] : joined_) {
    if (GameObject* target = who.get(); target && operation >= 0) target->on_operation(operation);
  }
}

}  // namespace wk::game
