#include "game/menu/char_dub.h"

#include "game/frame/fsnd.h"
#include "game/game.h"

namespace wk::game {

void char_dub::begin_phrase(std::string_view line) {
  phr = std::string(line);
  talk = false;
  said_ = false;
}

void char_dub::speak_step() {
  // The murmur belongs under the start of the phrase only.
  if (sp_counter > 0 && --sp_counter == 0) stop_murmur();
  if (phr.empty()) {
    // The stage goes on only once the line has really ended, not when the murmur would.
    if (said_ && sp_counter == 0 && !line_) {
      said_ = false;
      talk = true;
    }
    return;
  }
  if (speech == 0) {
    speech = game().sounds.snd(voice, true);
    vol = speech != 0 ? 1.0f : 0.0f;
  }
  if (vol > 0.4f) {
    vol -= 0.03f;
    if (speech != 0) engine().platform().audio.set_volume(speech, vol);
  } else {
    line_ = snd_lfplay(game(), phr);
    said_ = true;
    sp_counter = sp_time;
    phr.clear();
  }
}

void char_dub::stop_murmur() {
  if (speech != 0) engine().platform().audio.stop(speech);
  speech = 0;
}

}  // namespace wk::game
