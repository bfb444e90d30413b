// A voice line being spoken: plays the current language's file once, then tells whoever asked.
// The callback runs exactly once: at the end of the line, at once when the line cannot play
// (sound off, file missing), or within 10 frames when the line is stopped from outside or stalls.
// Whatever length a damaged file claims, a line is never heard for more than 45 s: curtains, the
// hall's introduction and the stages wait for lines, some with touch frozen.
// One voice speaks at a time: a new line takes over from the one playing, which ends there.
#pragma once

#include <string>
#include <utility>
#include <vector>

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
  // True while the line is being heard: started, not yet over, not silenced, not fading out.
  bool speaking() const { return started_ && !finished_ && !silenced_ && fade_left_ == 0; }
  // The child has acted on what the line says: it fades out over a few frames and ends, its
  // callback running as at its end.
  void fade_out();
  // One more caller of the same line: told when it ends, with the first caller.
  void join(Handle<GameObject> callback_object, int callback_operation);
  // A new line takes over: this one stops now and calls back as if it had ended.
  void give_way() { finish(true); }

  std::string name;
  std::string f_name;
  Handle<GameObject> cb_obj;
  int cb_ev = -1;
  PlayId sound = 0;
  const int voice = 1;

  static constexpr int still_frames_to_end = 10;
  static constexpr int fade_frames = 9;  // 0.15 s
  // The game's longest line lasts about 10 s in every language.
  static constexpr int longest_line_frames = 45 * 60;

 private:
  void start_line();
  void finish(bool with_callback);

  bool started_ = false;
  bool playing_ = false;
  bool silenced_ = false;
  double last_position_ = -1;
  int still_ = 0;
  int heard_frames_ = 0;
  int fade_left_ = 0;
  bool finished_ = false;
  std::vector<std::pair<Handle<GameObject>, int>> joined_;
};

// Plays voice line `name` of the current language; runs `operation` of `callback` when it is over.
// A line already being heard is not started again: the caller joins it and hears of its end. Any
// other line that is speaking gives way to the new one once the new one has started. Returns the
// player, or an empty handle when the line could not play (its callback has run already).
Handle<fsnd> snd_lfplay(Game& game, std::string_view name, Handle<GameObject> callback = {},
                        int operation = -1);

// The line being heard now, or null.
fsnd* speaking_voice(Game& game);

inline constexpr std::string_view praise_line_prefix = "inspiration_yes_";

// A screen's closing line, the praise when a stage is done, is heard to its end: a closing
// curtain waits for it. Every other line (a greeting, a task, a hint) has done its work once the
// child acts on it.
bool closing_line(std::string_view name);
// The closing line being heard now, or null.
fsnd* speaking_closing_line(Game& game);
// The child has acted (a door tapped, a stage finished): every line being heard but a closing
// one fades out and ends now, so nothing the child has already done holds the next screen back.
void end_lines_acted_on(Game& game);

}  // namespace wk::game
