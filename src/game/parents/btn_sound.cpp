/*
 * Flips the sound setting on a tap and sets music along with it, then redraws both switches,
 * matches what is playing and stores the settings.
 */
#include "game/parents/btn_sound.h"

#include "game/frame/settings_store.h"
#include "game/game.h"
#include "game/parents/btn_music.h"
#include "game/parents/parents_table.h"

namespace wk::game {

void btnSound::on_create() {
  parental_btn::on_create();
  label_key = "sound";
  show();
}

void btnSound::show() {
  const ParentsPicture& p = globals().sound != 0 ? sound_on_picture : sound_off_picture;
  show_picture(p.path, p.cache_name);
}

void btnSound::on_click() {
  Globals& g = globals();
  btnMusic* music_switch = scene().first<btnMusic>();
  g.sound = g.sound != 0 ? 0 : 1;
  // save is left alone when sound goes off, so music that was already off before stays off when
  // sound returns.
  g.music = g.sound != 0 ? (music_switch ? music_switch->save : g.music) : 0;
  show();
  if (music_switch) music_switch->show();
  SoundService& sounds = game().sounds;
  if (g.music == 0) {
    sounds.audio().stop_all();
  } else if (!sounds.playing(parental_menu_music)) {
    sounds.snd(parental_menu_music, true);
  }
  set_setting(g, engine().platform().storage);
}

}  // namespace wk::game
