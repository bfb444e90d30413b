/*
 * Runs the master as a chain of tracks in which the end of one track picks the next. A line enters
 * through say(), which stores the phrase and starts start_speak. The speak track then repeats
 * while the base's speak_step() fades the murmur, starts the voice line and waits for it to end,
 * and finish_speak leads back to idle. The talk flag carries that news from the per-frame step to
 * the track-end handler. The handler reports the finished track to the stage's controller, if
 * there is one.
 */
#include "game/menu/blacksmith.h"

#include "game/frame/screen_names.h"
#include "game/frame/stage_control.h"
#include "game/game.h"
#include "game/menu/characters_table.h"

namespace wk::game {

void blacksmith::on_create() {
  Sprite sprite = game().sprites.loadSprite(blacksmith_path, blacksmith_cache_name);
  skeleton = std::make_unique<SkeletonInstance>(sprite.skeleton);
  scale = {-1, 1};  // drawn mirrored
  voice = std::string(master_voice);
  // The base counts this down from the moment the line starts; the murmur stops at zero, and
  // talking can't end before that, even if no line plays.
  sp_time = master_speak_frames;
  play(master_idle);
}

const std::string& blacksmith::track() const {
  // The function returns a reference, so the answer for a missing skeleton must outlive the call;
  // a static empty string does.
  static const std::string none;
  return skeleton ? skeleton->track() : none;
}

void blacksmith::play(std::string_view name) {
  if (skeleton) skeleton->set_track(name, false);
}

void blacksmith::say(std::string_view line) {
  // The phrase is stored before the track starts, and talk is cleared with it, so the end of an
  // earlier line can't cut this one short.
  begin_phrase(line);
  play(master_start_speak);
}

void blacksmith::rejoice() {
  play(master_happy);
}

void blacksmith::on_step() {
  // The voice line waits for the speak track: during start_speak the phrase is stored but nothing
  // is heard yet.
  if (track() == master_speak) speak_step();
}

void blacksmith::on_animation_end(std::string_view ended) {
  // A copy keeps the name usable for the controller at the end, whatever the play() calls do to
  // the string behind the view.
  const std::string name(ended);
  if (name == master_start_speak) {
    play(master_speak);
  } else if (name == master_speak) {
    // talk may turn true in the middle of a pass, but he closes his speech only when that pass is
    // over. Clearing the flag here leaves it ready for the next phrase.
    if (talk) {
      talk = false;
      play(master_finish_speak);
    } else {
      play(master_speak);
    }
  } else if (name == master_finish_speak) {
    play(master_idle);
    // Covers a murmur that is still sounding; if it has already stopped, speech is 0 and the call
    // has nothing to stop.
    stop_murmur();
  } else if (name == master_happy) {
    play(master_idle);
    // Opens him to the next press, which on_press() refused while he was rejoicing.
    press = false;
  } else if (name == master_menu_action) {
    play(master_idle);
    if (scene().current_screen() == screen_menu) {
      press = false;
      mt_enable = true;
    }
  } else {
    // Idle ends here as well and is started again, which is what keeps him moving between events.
    play(master_idle);
  }
  // The stage moves on by what he does.
  if (stage_control* control = stage.get()) control->on_master_track_end(name);
}

void blacksmith::on_press() {
  // He answers touches in the menu only, and a second press during the happy track is ignored, so
  // neither the sound nor the track restarts.
  if (scene().current_screen() != screen_menu || press) return;
  press = true;
  game().sounds.snd("snd_happy");
  play(master_happy);
}

void blacksmith::on_screen_end() {
  // When the scene is preserving, the murmur is left alone; otherwise it must not sound on into
  // the next screen.
  if (!scene().preserving()) stop_murmur();
}

}  // namespace wk::game
