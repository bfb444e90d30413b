// The base of speaking characters: a talking murmur under the start of each phrase, then the
// phrase itself as a voice line; "talking is over" comes a fixed number of frames after it starts.
#pragma once

#include <string>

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
};

}  // namespace wk::game
