// The base of speaking characters: a talking murmur under the start of each phrase, then the
// phrase itself as a voice line. Talking is over once the line has been heard to its end, and
// never sooner than a fixed number of frames after it started (with sound off, only that).
#pragma once

#include <string>

#include "game/frame/fsnd.h"
#include "game/frame/touch_object.h"
#include "platform/audio.h"

namespace wk::game {

class char_dub : public touch_object {
 public:
  std::string phr;    // the line to speak next; emptied when it starts
  std::string voice;  // the murmur's sound name
  PlayId speech = 0;  // the playing murmur
  float vol = 0;
  int sp_time = 20;
  int sp_counter = 0;
  bool talk = false;

 protected:
  // Runs once a frame while the character is in its speaking track.
  void speak_step();
  void stop_murmur();
  // A new phrase is on its way: whatever was said before no longer counts as its end.
  void begin_phrase(std::string_view line);

 private:
  Handle<fsnd> line_;  // the phrase being heard
  bool said_ = false;  // the phrase has started and talking is not over yet
};

}  // namespace wk::game
