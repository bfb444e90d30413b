#include "game/start.h"

#include "game/analytics/metric_control.h"
#include "game/bg.h"
#include "game/bg_table.h"
#include "game/frame/mt_pool.h"
#include "game/frame/navigation.h"
#include "game/frame/navigation_table.h"
#include "game/frame/screen_names.h"
#include "game/frame/settings_store.h"
#include "game/frame/settings_table.h"
#include "game/frame/start_table.h"
#include "game/frame/view_table.h"
#include "game/frame/window_watch.h"
#include "game/game.h"
#include "game/language/interface_texts.h"
#include "game/language/language_packs.h"
#include "game/parents/age_input_controller.h"
#include "game/store/upd.h"
#include "platform/log.h"

namespace wk::game {

namespace {
constexpr std::string_view english = "en";
}  // namespace

void startupset(Game& game) {
  Platform& p = game.engine.platform();
  p.extensions.request("start", {{"project", std::string(project_name)}});
  if (game.options().seed_from_clock)
    game.engine.random().reseed(static_cast<std::uint64_t>(p.device.unix_time()));
  p.device.keep_screen_on(true);
  Globals& g = game.globals;
  g.update_lang = 0;
  g.auto_lang = 0;
  g.hello = 0;
  g.room_pre.clear();
  g.next_room.clear();
  g.os_type = p.device.os();
  get_setting(g, p.storage);
}

std::string_view first_screen_for(Game& game) {
  Globals& g = game.globals;
  if (g.current_mod != no_language && g.current_mod != "en") {
    nlohmann::json answer =
        game.engine.platform().extensions.query("pack_state", {{"lang", g.current_mod}});
    // The service answers with a JSON text; anything but a clear "not_ready" counts as ready.
    std::string text = answer.is_string() ? answer.get<std::string>() : answer.dump();
    if (text != R"({"r":"ready"})") {
      auto decoded = nlohmann::json::parse(text, nullptr, false);
      if (text_field(decoded, "r") == "not_ready") {
        g.update_lang = 1;
        return screen_language;
      }
    }
  }
  if (g.current_mod == no_language) {
    // An English device has nothing to choose: the game plays in English from the first frame,
    // and the child's first screen is the hall, not the language screen passing on by itself.
    if (get_lang(game.engine.platform().device.language()) != english) return screen_language;
    g.current_mod = std::string(english);
    set_setting(g, game.engine.platform().storage);
    render_interface_texts(game);
  }
  return screen_menu;
}

void create_lasting_objects(Game& game) {
  Scene& s = game.engine.scene();
  if (!s.first<mtPool>()) s.create<mtPool>({0, 0}, 0);
  if (!s.first<bg>()) s.create<bg>(design_centre, bg_depth);
  if (!s.first<window_watch>()) s.create<window_watch>({0, 0}, 0);
  // Reports "new_session" and the session number as it is made.
  if (!s.first<metric_control>()) s.create<metric_control>({-500, -500}, 0);
  if (!s.first<age_input_controller>()) s.create<age_input_controller>({-500, -500}, 0);
  if (!s.first<upd>()) s.create<upd>({-500, -500}, 0);
  render_interface_texts(game);
}

void start::on_create() {
  Platform& p = engine().platform();
  engine().set_clear_color(k_white);
  data_ready = p.device.os() == OsKind::ios;
  startupset(game());
  if (p.device.os() == OsKind::desktop) {
    data_ready = true;
    create_lasting_objects();
    schedule_first_screen();
    // The change waits until the start screen's first frame is on the display, so that the
    // cross-fade has a picture to fade from instead of the empty transition screen.
    set_timer(k_timer_first_screen, desktop_first_screen_frames);
    return;
  }
  Sprite splash = game().sprites.loadSprite(splash_path, splash_cache_name);
  skeleton = std::make_unique<SkeletonInstance>(splash.skeleton);
  skeleton->set_track(splash_track);
  game().sounds.snd(start_jingle);
}

void start::on_animation_end(std::string_view track) {
  if (track != splash_track || splash_over_) return;
  splash_over_ = true;  // the splash holds its last frame
  if (data_ready) create_lasting_objects();
}

void start::on_async(const AsyncMessage& message) {
  if (text_field(message, "id") != "assets_copy" || data_ready) return;
  data_ready = true;
  Storage& storage = engine().platform().storage;
  if (!storage.exists(first_start_marker)) {
    first_start = true;
    if (!storage.write_text(first_start_marker, first_start_marker_text)) {
      log(LogLevel::warning, "start: the first-start marker could not be written");
    }
  }
  if (splash_over_) create_lasting_objects();
}

void start::create_lasting_objects() {
  if (lasting_created_) return;
  lasting_created_ = true;
  Globals& g = globals();
  g.game_width = g.view_x_end = g.display_w = 1024;
  g.game_height = g.view_y_end = g.display_h = 575;
  g.view_x = g.view_y = 0;
  game::create_lasting_objects(game());
  g.room_pre.clear();
  g.rate = 1;
  set_timer(k_timer_schedule, first_start ? first_start_wait_frames : normal_wait_frames);
}

void start::schedule_first_screen() {
  set_timer(k_timer_first_screen, first_start ? first_start_wait_frames : normal_wait_frames);
}

void start::on_timer(int timer) {
  if (timer == k_timer_schedule) schedule_first_screen();
  if (timer == k_timer_first_screen) choose_first_screen();
}

void start::choose_first_screen() {
  skeleton.reset();  // the splash is no longer needed
  std::string_view target = first_screen_for(game());
  // A developer's --start takes the place of the chosen screen, after the same start-up.
  const std::string& wanted = game().options().start_screen;
  if (!wanted.empty()) {
    if (scene().has_screen(wanted)) {
      target = wanted;
    } else {
      log(LogLevel::warning, "no screen named '", wanted, "'; opening ", target);
    }
  }
  go_to_screen(game(), target, Transition::fade, Pictures::release);
}

void start::on_draw() {
  if (skeleton) GameObject::on_draw();
}

void start::on_screen_end() {
  engine().set_clear_color(k_black);
}

}  // namespace wk::game
