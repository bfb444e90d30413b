#include "game/bg.h"

#include "game/bg_table.h"
#include "game/frame/btn.h"
#include "game/frame/end_anim.h"
#include "game/frame/fsnd.h"
#include "game/frame/modal_window.h"
#include "game/frame/pause.h"
#include "game/frame/screen_names.h"
#include "game/frame/view_table.h"
#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/menu/menu_ch_door.h"

namespace wk::game {

namespace {
const BackgroundSpec& row_for(std::string_view screen) {
  for (const BackgroundSpec& s : background_table)
    if (s.screen == screen) return s;
  return background_other;
}
}  // namespace

void bg::on_screen_start() {
  track_back_key = false;
  set_timer(k_timer_back_key, bg_back_key_delay_frames);
  // Into the pause or back from it: the paused stage's picture and music stay as they were.
  if (pause* p = scene().first<pause>(); p && p->exit_mode == pause::Exit::carry_on) return;
  // The transition screen is never seen (the old screen's picture covers it for its one frame)
  // and its pictures go as it starts: nothing to show there.
  if (scene().current_screen() == screen_swap) {
    picture.reset();
    return;
  }

  const BackgroundSpec& row = row_for(scene().current_screen());
  picture = game().sprites.loadSprite(row.picture, row.cache_name).picture;
  pos = design_centre;
  SoundService& sounds = game().sounds;
  switch (row.music) {
    case ScreenMusic::menu:
      sounds.stop("snd_msc_game");
      sounds.stop("snd_msc_menu");
      sounds.snd("snd_msc_menu", true);
      break;
    case ScreenMusic::workshop:
      if ((!sounds.playing("snd_msc_game") || sounds.paused()) &&
          globals().next_room != screen_menu) {
        sounds.stop("snd_msc_game");
        sounds.stop("snd_msc_menu");
        if (sounds.paused()) sounds.resume_all();
        sounds.snd("snd_msc_game", true, default_sound_priority, /*in_session=*/false);
      }
      break;
    case ScreenMusic::unchanged:
      break;
  }
}

void bg::on_timer(int timer) {
  if (timer == k_timer_back_key) track_back_key = true;
}

void bg::on_back_key() {
  Scene& s = scene();
  if (s.first<end_anim>()) return;
  if (btn::any_pressing(s)) return;
  if (dialog_open(s) || s.current_screen() != screen_menu) return;
  hide_fairy_help(game());
  for (fsnd* line : s.all<fsnd>()) line->silence();
  for (menu_ch_door* door : s.all<menu_ch_door>())
    if (door->enter) return;
  game().open_dialog("exit");
}

}  // namespace wk::game
