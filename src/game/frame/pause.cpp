#include "game/frame/pause.h"

#include "game/frame/end_anim.h"
#include "game/frame/mt_pool.h"
#include "game/frame/navigation.h"
#include "game/frame/navigation_table.h"
#include "game/frame/pause_table.h"
#include "game/frame/screen_names.h"
#include "game/game.h"
#include "platform/log.h"

namespace wk::game {

void open_pause(Game& game) {
  Scene& scene = game.engine.scene();
  if (scene.first<pause>() || transition_running(game) || scene.first<end_anim>()) return;
  for (touch_object* o : scene.all<touch_object>()) {
    if (!o->alive() || !o->mt_enable || o->mt_devId_p < 0) continue;
    o->on_release();
    if (o->alive()) {
      o->mt_devId_p = -1;
      o->mt_over = false;
    }
  }
  scene.create<pause>(pause_position, pause_depth);
}

void pause_choice::on_click() {
  pause* p = owner_.get();
  if (p == nullptr) return;
  p->exit_mode = mode_;
  if (mode_ == pause::Exit::home) {
    p->leave_with_curtain();
  } else {
    p->return_to_stage();
  }
}

pause::~pause() {
  // A game that ends on the pause screen still hands its layer back.
  if (blur_layer_ != 0) engine().platform().renderer.destroy_target(blur_layer_);
}

void pause::on_create() {
  picture = game().sprites.loadSprite(pause_window_picture.path, pause_window_cache_name).picture;
  goto_room = scene().current_screen();
  exit_mode = Exit::carry_on;
  game().sounds.pause_all();
  take_stage_picture();
  lasting = true;
  track_back_key = true;
  Globals& g = globals();
  g.next_room = std::string(screen_pause);
  g.room_pre = goto_room;
  change_screen_directly(game(), screen_pause, /*preserve=*/true);
}

void pause::take_stage_picture() {
  Engine& e = engine();
  Renderer& r = e.platform().renderer;
  if (e.frame_surface() == 0 || !r.target_exists(e.frame_surface())) return;
  r.set_target(e.frame_surface());
  std::optional<Pixels> pixels = r.read_pixels();
  r.set_target(0);
  if (!pixels) return;
  // The last frame as the child saw it, drawn opaque under the window.
  for (size_t i = 3; i < pixels->rgba.size(); i += 4) pixels->rgba[i] = 255;
  stage_picture = e.pictures().from_pixels(*pixels, "<pause stage>");
}

void pause::on_screen_start() {
  if (scene().current_screen() == screen_pause) {
    build_pause_screen();
  } else {
    back_on_stage();
  }
}

void pause::build_pause_screen() {
  Scene& s = scene();
  // A curtain that started on the stage in the very frame the pause opened stays behind with the
  // stage, and with it its hold on touch: the pause screen's own buttons answer, and the stage's
  // touch is frozen again only while that curtain is back in play.
  // Taps on the pause screen belong to it alone: they are stopped when it is left, so none is
  // held back by the paused audio to sound on the stage afterwards.
  game().sounds.ss_start();
  scr = s.handle_of(create_screen_locker(s, *this, op_return_to_stage));
  const Handle<pause> self = s.handle_of(*this);
  auto make = [&](const PauseButtonPlace& place, Exit mode) {
    pause_choice& b = s.create<pause_choice>(pos + place.offset, pause_buttons_depth, self, mode);
    b.btn_auto_align = false;  // they belong to the window, not to the screen's corners
    // The three round faces overlap: each answers on its visible pixels only, and where two
    // overlap the one drawn on top (the later made) answers.
    b.mt_prec = true;
    b.picture = game().sprites.loadSprite(place.path, place.cache_name).picture;
    return Handle<btn>(s.handle_of(b));
  };
  pRetry = make(pause_retry, Exit::restart);
  pHome = make(pause_home, Exit::home);
  pPlay = make(pause_play, Exit::carry_on);
}

void pause::on_screen_end() {
  if (scene().current_screen() != screen_pause) return;
  release_layers();
  game().sounds.ss_stop();
  if (exit_mode == Exit::carry_on) return;
  // Restart and home: what the pause held is never to be heard again, and the next screens'
  // sound must not stay held, so the held sounds end here and the pause is lifted.
  engine().platform().audio.stop_all();
  game().sounds.resume_all();
  // Home leaves the stage for the menu at once; the background then starts no workshop music
  // for the one frame the stage is back.
  if (exit_mode == Exit::home) globals().next_room = std::string(screen_menu);
}

void pause::back_on_stage() {
  Globals& g = globals();
  g.room_pre = std::string(screen_pause);
  lasting = false;
  track_back_key = false;
  // Entering the stage brought it back; whatever was kept is no longer kept, so the next
  // entry builds it anew.
  scene().drop_preserved(goto_room);
  switch (exit_mode) {
    case Exit::carry_on:
      game().sounds.resume_all();
      break;
    case Exit::restart:
      go_to_screen(game(), goto_room, Transition::fade, Pictures::release);
      break;
    case Exit::home:
      go_to_screen(game(), screen_menu, Transition::fade, Pictures::release);
      break;
    default:
      log(LogLevel::warning, "pause ended with unknown exit mode ", static_cast<int>(exit_mode),
          "; play goes on");
      game().sounds.resume_all();
      break;
  }
  visible = false;
  set_timer(k_timer_remove, 1);
}

void pause::on_timer(int timer) {
  if (timer == k_timer_remove) destroy();
}

void pause::on_back_key() {
  if (scene().current_screen() != screen_pause) return;
  exit_mode = Exit::carry_on;
  return_to_stage();
}

void pause::on_operation(int operation) {
  if (operation == op_return_to_stage) return_to_stage();
  if (operation == op_leave_with_curtain) leave_with_curtain();
}

void pause::return_to_stage() {
  change_screen_directly(game(), goto_room);
}

void pause::leave_with_curtain() {
  if (scene().first<end_anim>()) return;  // one curtain is enough
  close_curtain(game(), goto_room);
}

void pause::on_destroy() {
  release_layers();
  for (Handle<btn>* b : {&pRetry, &pHome, &pPlay})
    if (btn* button = b->get()) button->destroy();
  if (screen_locker* locker = scr.get()) locker->destroy();
}

void pause::release_layers() {
  Engine& e = engine();
  if (stage_picture) e.pictures().release(*stage_picture);
  stage_picture.reset();
  if (blur_layer_ != 0) e.platform().renderer.destroy_target(blur_layer_);
  blur_layer_ = 0;
}

bool pause::ensure_blur_layer() {
  Engine& e = engine();
  Renderer& r = e.platform().renderer;
  if (blur_layer_ != 0 && r.target_exists(blur_layer_)) return true;
  if (blur_layer_ != 0) r.destroy_target(blur_layer_);
  const int w = stage_picture->width;
  const int h = stage_picture->height;
  blur_layer_ = r.create_target(w, h);
  if (blur_layer_ == 0) return false;

  // The first of the blur's two passes, into the layer. The stage picture never changes, so
  // this runs once (and again only if the platform loses the layer).
  const Rect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
  r.set_target(blur_layer_);
  r.set_camera({whole, whole});
  r.clear(k_black);
  Quad q;
  q.texture = stage_picture->texture;
  q.source = whole;
  q.effect = Effect::blur_horizontal;
  q.strength = pause_blur_strength;
  q.step = w / globals().game_width;
  q.debug_name = "<pause blur>";
  r.draw_quad(q);

  e.target_scene();
  return true;
}

void pause::draw_stage() {
  if (!stage_picture || !stage_picture->usable()) return;
  Renderer& r = engine().platform().renderer;
  const Globals& g = globals();
  const float w = static_cast<float>(stage_picture->width);
  const float h = static_cast<float>(stage_picture->height);
  const bool layered = ensure_blur_layer();
  Quad q;
  q.texture = layered ? r.target_texture(blur_layer_) : stage_picture->texture;
  q.source = {0, 0, w, h};
  q.position = {g.view_x, g.view_y};
  q.scale = {g.game_width / w, g.game_height / h};
  // Without the layer the stage is still softened, by the one pass that can be drawn directly.
  q.effect = layered ? Effect::blur_vertical : Effect::blur_horizontal;
  q.strength = pause_blur_strength;
  q.step = (layered ? h : w) / g.game_width;
  q.depth = depth;
  q.debug_name = "<pause stage>";
  r.draw_quad(q);
}

void pause::on_draw() {
  if (!visible || scene().current_screen() != screen_pause) return;
  draw_stage();
  const Globals& g = globals();
  Quad dark;
  dark.source = {0, 0, g.game_width, g.game_height};
  dark.position = {g.view_x, g.view_y};
  dark.tint = k_black;
  dark.opacity = pause_dark_opacity;
  dark.depth = depth;
  dark.debug_name = "<pause dark>";
  engine().platform().renderer.draw_quad(dark);
  if (picture)
    draw_picture(engine().platform().renderer, *picture,
                 {.position = pos, .scale = scale, .tint = tint, .depth = depth});
}

}  // namespace wk::game
