#include "game/ui/dialogs/dlg.h"

#include "game/ui/dialogs/lang_dialogs.h"

#include "game/frame/fsnd.h"
#include "game/frame/kept_toys.h"
#include "game/game.h"
#include "game/language/interface_texts.h"
#include "game/ui/dialogs/dlg_btn.h"
#include "game/ui/dialogs/dlg_pic.h"
#include "game/ui/dialogs/dlg_text.h"
#include "platform/log.h"

namespace wk::game {

dlg& open_dlg(Game& game, std::string_view kind) {
  const Globals& g = game.globals;
  dlg& d =
      game.engine.scene().create<dlg>({g.game_width / 2, g.game_height / 2}, modal_window::k_depth);
  d.name = std::string(kind);
  return d;
}

void close_every_dialog(Scene& scene) {
  if (dlg* d = scene.first<dlg>()) {
    d->close_dialog();
  }
}

void install_dialogs(Game& game) {
  game.dialogs.open = [](Game& g, std::string_view kind) { open_dlg(g, kind); };
  game.dialogs.open_language = open_language_dialog;
  game.dialogs.toast_through_open = toast_through_dialog;
  game.dialogs.close_all = close_language_dialogs;
}

void dlg::on_create() {
  track_back_key = true;
  depth = k_depth;
  picture =
      game().sprites.loadSprite(dlg_window_picture.path, dlg_window_picture.cache_name).picture;
  scale = {dlg_window_scale, dlg_window_scale};
  fix_pos();

  Scene& s = scene();
  screen_locker& locker = create_screen_locker(s, *this, op_close_dialog);
  locker.depth = depth + dlg_locker_step;
  scr = s.handle_of(locker);
  toast = 1;
  dlg_face& f = s.create<dlg_face>({0, 0}, depth);
  f.window = s.handle_of(static_cast<Object&>(*this));
  face = s.handle_of(f);

  btn_close& close = s.create<btn_close>(
      {start_pos.x + dlg_close_right, window_top() + dlg_close_below_top}, depth + dlg_button_step);
  close.obj = s.handle_of(static_cast<Object&>(*this));
  close.ev = op_close_dialog;
  ist = s.handle_of(close);

  // The first frame shows only the dark layer (drawn at its own fixed opacity); the window, its
  // close button and its parts come with show_dialog one frame later.
  opacity = 0;
  for (btn_close* b : s.all<btn_close>()) b->opacity = 0;
  for (screen_locker* l : s.all<screen_locker>()) l->opacity = 0;
  name.clear();
  set_timer(k_timer_show, 1);
}

float dlg::window_top() const {
  return start_pos.y - static_cast<float>(dlg_window_picture.height) * scale.y / 2;
}

void dlg::on_timer(int timer) {
  if (timer == k_timer_show) show_dialog();
  if (timer == k_timer_toast) toast = 1;
}

void dlg::on_end_step() {
  fix_pos();
}

void dlg::show_dialog() {
  Scene& s = scene();
  opacity = 1;
  for (btn_close* b : s.all<btn_close>()) b->opacity = 1;
  for (screen_locker* l : s.all<screen_locker>()) l->opacity = 1;
  if (name == dlg_start_lang) {
    // The child must choose: no close button, no back key, and a tap beside the window does
    // nothing.
    track_back_key = false;
    scale = {dlg_start_lang_window_scale, dlg_start_lang_window_scale};
    if (btn_close* b = ist.get()) b->destroy();
    if (screen_locker* l = scr.get()) l->obj.reset();
  }
  build_parts();
}

void dlg::build_parts() {
  Scene& s = scene();
  SpriteStore& sprites = game().sprites;
  const Handle<dlg> self = s.handle_of(*this);
  bool any = false;
  for (const DialogPart& part : dialog_layout) {
    if (part.dialog != name) continue;
    any = true;
    const Vec2 at = start_pos + part.offset;
    switch (part.kind) {
      case DialogPartKind::button: {
        dlg_btn& b = s.create<dlg_btn>(at, depth + dlg_button_step);
        b.picture = sprites.loadSprite(part.picture->path, part.picture->cache_name).picture;
        b.use = part.action;
        b.owner = self;
        b.label = std::string(part.text);
        b.spr = interface_text_picture(game(), part.text);
        b.col = dlg_text_colour;
        break;
      }
      case DialogPartKind::text: {
        dlg_text& t = s.create<dlg_text>(at, depth + dlg_text_step);
        t.key = std::string(part.text);
        t.spr_text = interface_text_picture(game(), part.text);
        t.col = dlg_text_colour;
        break;
      }
      case DialogPartKind::picture: {
        dlg_pic& p = s.create<dlg_pic>(at, depth + dlg_picture_step);
        p.picture = sprites.loadSprite(part.picture->path, part.picture->cache_name).picture;
        break;
      }
    }
  }
  if (!any)
    log(LogLevel::warning, "dialog kind '", name, "' has no parts; showing the window only");
}

void dlg::close_dialog() {
  Scene& s = scene();
  if (screen_locker* l = scr.get()) l->destroy();
  if (btn_close* b = ist.get()) b->destroy();
  for (dlg* d : s.all<dlg>()) d->destroy();  // each takes its face with it
  for (dlg_btn* b : s.all<dlg_btn>()) b->destroy();
  for (dlg_text* t : s.all<dlg_text>()) t->destroy();
  for (dlg_pic* p : s.all<dlg_pic>()) p->destroy();
}

void dlg::on_destroy() {
  // Every dialog takes its own shield and close button with it: a second dialog's dark layer
  // left behind would block the whole screen with nothing to close it.
  if (screen_locker* l = scr.get()) l->destroy();
  if (btn_close* b = ist.get()) b->destroy();
  if (dlg_face* f = face.get()) f->destroy();
}

void dlg::on_back_key() {
  if (name == dlg_start_lang) return;  // the back key may arrive before the window is shown
  if (name == dlg_exit) {
    yes_exit();
  } else {
    close_dialog();
  }
}

void dlg::on_operation(int operation) {
  switch (operation) {
    case op_close_dialog:
      close_dialog();
      break;
    case op_show_dialog:
      show_dialog();
      break;
    case op_quit_after_goodbye:
      quit_after_goodbye();
      break;
    default:
      log(LogLevel::warning, "dialog has no operation ", operation);
      break;
  }
}

void dlg::run(DialogAction action) {
  switch (action) {
    case DialogAction::ok:
    case DialogAction::another_lang:
      close_dialog();
      return;
    case DialogAction::yes_exit:
      yes_exit();
      return;
    case DialogAction::clear_shelf:
      // The close button is the way to keep them; a shelf that cannot be emptied is logged.
      clear_kept_toys(engine().platform().storage);
      close_dialog();
      return;
    case DialogAction::retry_download:
    case DialogAction::def_lang: {
      // Copied first: the answer may close this dialog.
      const std::function<void()> answer =
          action == DialogAction::retry_download ? on_retry_download : on_def_lang;
      if (answer) {
        answer();
      } else {
        log(LogLevel::warning, "dialog '", name, "' has no answer for its button; closing it");
        close_dialog();
      }
      return;
    }
  }
}

void dlg::yes_exit() {
  Scene& s = scene();
  for (dlg_btn* b : s.all<dlg_btn>()) b->mt_enable = false;
  for (btn_close* b : s.all<btn_close>()) b->mt_enable = false;
  // A tap beside the window during the goodbye ends the program at once.
  if (screen_locker* l = scr.get()) l->ev = op_quit_after_goodbye;
  for (dlg* d : s.all<dlg>()) d->track_back_key = false;
  const int line = engine().random().range(1, dlg_goodbye_count);
  // With sound off, or without the line's file, the callback runs at once and the game ends.
  snd_lfplay(game(), std::string(dlg_goodbye_prefix) + std::to_string(line),
             s.handle_of(static_cast<GameObject&>(*this)), op_quit_after_goodbye);
}

void dlg::quit_after_goodbye() {
  if (name == dlg_exit) engine().platform().device.end_program();
}

}  // namespace wk::game
