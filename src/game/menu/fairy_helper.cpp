/*
 * Lets the rest of the game call the fairy for a spoken hint and send her away. The free functions
 * find her in the scene and do nothing if she isn't there. The call sets state: 0 for an
 * introduction, 1 for pointing at a place, 2 for pointing and then flying. From then on the ends
 * of her tracks drive her from help_start to help_end, while on_step() notes the end of the line
 * in talk_end and the end of the flight in move_end. After help_end she turns invisible and may
 * report to the object that called her.
 */
#include "game/menu/fairy_helper.h"

#include <cmath>

#include "game/frame/fsnd.h"
#include "game/game.h"
#include "game/menu/characters_table.h"
#include "game/ui/modal_window.h"

namespace wk::game {

namespace {
fairy_helper* find_fairy(Game& game) {
  return game.engine.scene().first<fairy_helper>();
}
// Zero counts as positive, so a scale built from the result can't collapse to nothing.
float sign(float v) {
  return v < 0 ? -1.0f : 1.0f;
}
}  // namespace

void call_fairy_help(Game& game, std::string_view line, Handle<GameObject> creator) {
  if (fairy_helper* f = find_fairy(game)) f->call_intro(line, std::move(creator));
}
void call_fairy_help(Game& game, std::string_view line, float x, float y) {
  if (fairy_helper* f = find_fairy(game)) f->call_point(line, {x, y});
}
void call_fairy_help(Game& game, std::string_view line, float x, float y, float x_dest,
                     float y_dest) {
  if (fairy_helper* f = find_fairy(game)) f->call_point_and_fly(line, {x, y}, {x_dest, y_dest});
}
void hide_fairy_help(Game& game) {
  if (fairy_helper* f = find_fairy(game)) f->hide();
}

bool parental_gate_open(Game& game) {
  return gate_open(game.engine.scene());
}

void fairy_helper::on_create() {
  Sprite sprite = game().sprites.loadSprite(fairy_path, fairy_cache_name);
  skeleton = std::make_unique<SkeletonInstance>(sprite.skeleton);
  // She exists from the start but is invisible, looping her speak track until a call shows her.
  opacity = 0;
  spd = fairy_speed;
  play(fairy_speak, 1);
}

void fairy_helper::play(std::string_view track, float speed) {
  speed_ = speed;
  if (!skeleton) return;
  skeleton->set_speed(speed);
  skeleton->set_track(track, false);
  // The chime and the quicker pace belong to the first frame of showing up and going away.
  if (track == fairy_help_start || track == fairy_help_end) {
    speed_ = 1.5f;
    skeleton->set_speed(speed_);
    game().sounds.snd(track == fairy_help_start ? fairy_show_sound : fairy_hide_sound);
  }
}

void fairy_helper::start_performance(std::string_view line) {
  opacity = 1;
  talk_end = false;
  // The old line's handle and both talk flags are cleared together; otherwise on_step() could take
  // the emptied handle for the end of the new line.
  awaiting_line_ = false;
  line_.reset();
  help_snd = std::string(line);
  play(fairy_help_start);
}

void fairy_helper::call_intro(std::string_view line, Handle<GameObject> who) {
  start_performance(line);
  // Doubles her size but keeps the way she faces: a horizontal scale of -1 becomes -2. The end of
  // help_end brings an introduction back to -1.
  scale = {2 * sign(scale.x), 2};
  state = 0;
  creator = std::move(who);
}

void fairy_helper::call_point(std::string_view line, Vec2 at) {
  start_performance(line);
  pos = at;
  state = 1;
}

void fairy_helper::call_point_and_fly(std::string_view line, Vec2 at, Vec2 destination) {
  start_performance(line);
  pos = at;
  x_dest = destination.x;
  y_dest = destination.y;
  state = 2;
}

void fairy_helper::hide() {
  flying = false;  // a flight stops where she is
  // If she is already leaving, a second call must not restart help_end and its chime.
  if (!shown() || !skeleton || skeleton->track() == fairy_help_end) return;
  play(fairy_help_end);
}

void fairy_helper::fly_to_target() {
  speed_ = 1;
  if (skeleton) skeleton->set_speed(1);
  flying = true;
  move_end = false;
}

void fairy_helper::on_step() {
  // An empty handle alone would also be true before any line has started, so the flag says that a
  // line really was playing.
  if (awaiting_line_ && !line_) {
    awaiting_line_ = false;
    talk_end = true;  // talk_done
  }
  if (!flying) return;
  const float step = spd * 0.4f;
  const Vec2 to{x_dest - pos.x, y_dest - pos.y};
  const float left = std::hypot(to.x, to.y);
  // The last step lands exactly on the target instead of passing it. From 100 units away with
  // steps of 8, twelve steps leave 4 and the thirteenth snaps to the end. The test also catches a
  // distance of zero before the division below.
  if (left <= step) {
    pos = {x_dest, y_dest};
    flying = false;
    move_end = true;
    return;
  }
  pos = pos + to * (step / left);
}

void fairy_helper::on_draw() {
  if (opacity > 0) GameObject::on_draw();
}

void fairy_helper::on_operation(int operation) {
  if (operation == op_talk_done) talk_end = true;
}

void fairy_helper::on_animation_end(std::string_view track) {
  if (track == fairy_help_start) {
    if (!help_snd.empty()) {
      // The line starts once she has fully appeared, not at the moment of the call.
      line_ = snd_lfplay(game(), help_snd);
      awaiting_line_ = static_cast<bool>(line_);
      if (!awaiting_line_) talk_end = true;  // the line could not play: talk_done at once
    } else {
      talk_end = true;
    }
    if (state == 0) {
      play(fairy_help_idle);
    } else {
      play(fairy_help_start_1);
    }
  } else if (track == fairy_help_idle) {
    // Talking may end in the middle of a pass; she finishes that pass before she leaves.
    play(talk_end ? fairy_help_end : fairy_help_idle);
  } else if (track == fairy_help_start_1) {
    // The flight starts after the pointing gesture, so she points at the first place before she
    // moves to the second.
    if (state == 2) fly_to_target();
    play(fairy_help_idle_1, 2);
  } else if (track == fairy_help_idle_1) {
    speed_ = 1;
    if (state == 2) {
      // Both must be done: a long line holds her at the target, and a long flight keeps her in
      // this track after the line has ended.
      play(talk_end && move_end ? fairy_help_end_1 : fairy_help_idle_1);
    } else {
      // Plain pointing takes one pass and doesn't wait for the line to end.
      play(fairy_help_end_1);
    }
  } else if (track == fairy_help_end_1) {
    play(fairy_help_end);
  } else if (track == fairy_help_end) {
    // Her own state is put back before the creator is told, because its answer may be to call her
    // again at once, and a later reset would spoil that new performance.
    opacity = 0;
    talk_end = false;
    awaiting_line_ = false;
    move_end = false;
    flying = false;
    play(fairy_speak, 1);
    if (state == 0) scale = {sign(scale.x), 1};
    // While the parents' gate is open the creator is neither told nor forgotten, so the hall
    // doesn't move on behind the gate.
    if (GameObject* who = creator.get(); who && !parental_gate_open(game())) {
      // Dropped before the call, so that a new creator set during it isn't wiped and this one
      // isn't told twice.
      creator.reset();
      who->on_operation(op_creator_done);
    }
  } else if (track == fairy_speak) {
    play(fairy_speak);
  } else {
    play(fairy_help_idle);
  }
}

}  // namespace wk::game
