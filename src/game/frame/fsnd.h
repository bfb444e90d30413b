// A voice line being spoken: plays the current language's file once, then tells whoever asked.
// The callback runs exactly once: at the end of the line, at once when the line cannot play
// (sound off, file missing), or within 10 frames when the line is stopped from outside or stalls.
#pragma once

#include <string>

#include "game/game_object.h"
#include "platform/audio.h"

namespace wk::game {

class fsnd : public GameObject {
 public:
  fsnd(std::string line, Handle<GameObject> callback_object, int callback_operation)
      : name(std::move(line)), cb_obj(std::move(callback_object)), cb_ev(callback_operation) {}

  void on_create() override;  // starts the line (start_line)
  void on_step() override;
  void on_screen_end() override;
  void on_destroy() override;

  // Stops the sound; the player notices and ends within 10 frames (the back key, the gate).
  void silence();

  std::string name;
  std::string f_name;
  Handle<GameObject> cb_obj;
  int cb_ev = -1;
  PlayId sound = 0;
  const int voice = 1;

  static constexpr int still_frames_to_end = 10;

 private:
  void start_line();
  void finish(bool with_callback);

  bool started_ = false;
  bool playing_ = false;
  double last_position_ = -1;
  int still_ = 0;
  bool finished_ = false;
};

// Plays voice line `name` of the current language; runs `operation` of `callback` when it is over.
void snd_lfplay(Game& game, std::string_view name, Handle<GameObject> callback = {},
                int operation = -1);

}  // namespace wk::game
