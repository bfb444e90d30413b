#include "game/menu/char_dub.h"

#include "game/frame/fsnd.h"
#include "game/game.h"

namespace wk::game {

void char_dub::speak_step() {
  if (sp_counter > 0 && --sp_counter == 0) talk = true;
  if (phr.empty()) return;
  if (speech == 0) {
    speech = game().sounds.snd(voice, true);
    vol = speech != 0 ? 1.0f : 0.0f;
  }
  if (vol > 0.4f) {
    vol -= 0.03f;
    if (speech != 0) engine().platform().audio.set_volume(speech, vol);
  } else {
    snd_lfplay(game(), phr);
    sp_counter = sp_time;
    phr.clear();
  }
}

void char_dub::stop_murmur() {
  if (speech != 0) engine().platform().audio.stop(speech);
  speech = 0;
}

}  // namespace wk::game
