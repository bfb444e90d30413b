/*
 * Flips the music setting on a tap, redraws the switch, starts or stops the menu music to match
 * and stores the settings last, once both values are final.
 */
#include "game/parents/btn_music.h"

#include "game/frame/settings_store.h"
#include "game/game.h"
#include "game/parents/btn_sound.h"
#include "game/parents/parents_table.h"

namespace wk::game {

void btnMusic::on_create() {
  parental_btn::on_create();
  label_key = "music";
  save = globals().music;
  show();
}

void btnMusic::show() {
  const ParentsPicture& p = globals().music != 0 ? music_on_picture : music_off_picture;
  show_picture(p.path, p.cache_name);
}

void btnMusic::on_click() {
  Globals& g = globals();
  g.music = g.music != 0 ? 0 : 1;
  save = g.music;
  // Music needs sound on to be heard. The sound switch reads its picture from globals, so it is
  // redrawn after the change.
  if (g.sound == 0) {
    g.sound = g.music;
    if (btnSound* s = scene().first<btnSound>()) s->show();
  }
  show();
  SoundService& sounds = game().sounds;
  if (g.music == 0) {
    sounds.stop(parental_menu_music);
  } else if (!sounds.playing(parental_menu_music)) {
    sounds.snd(parental_menu_music, true);
  }
  set_setting(g, engine().platform().storage);
}

}  // namespace wk::game
