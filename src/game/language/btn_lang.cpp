/*
 * Draws one language button and carries out its tap. set_language sets the state the other methods
 * read: the label, whether the pack has to be downloaded, and the online, selected and pulsing
 * flags. on_step advances the pulse, and on_draw turns the state into layers: glow, button, label,
 * marks. A tap either switches the game to the language and leaves for the menu, or hands the code
 * to lang_control for the download.
 */
#include "game/language/btn_lang.h"

#include <cmath>

#include "game/frame/navigation.h"
#include "game/frame/navigation_table.h"
#include "game/frame/screen_names.h"
#include "game/frame/settings_store.h"
#include "game/game.h"
#include "game/language/interface_texts.h"
#include "game/language/lang_control.h"
#include "game/language/lang_screen_table.h"

namespace wk::game {

namespace {

// The picture drawn with one of the renderer's effects, as draw_picture would place it.
void draw_with_effect(Renderer& r, const Picture& p, Vec2 at, Vec2 scale, Effect effect,
                      Color colour, float strength, float opacity, float depth) {
  Quad q;
  q.texture = p.texture;
  q.position = at;
  q.origin = p.origin;
  q.scale = scale;
  q.opacity = opacity;
  q.effect = effect;
  q.effect_color = colour;
  q.strength = strength;
  q.depth = depth;
  q.debug_name = p.name;
  r.draw_quad(q);
}

}  // namespace

void btn_lang::on_create() {
  btn::on_create();
  picture =
      game().sprites.loadSprite(lang_button_picture.path, lang_button_picture.cache_name).picture;
  scale = {lang_button_scale, lang_button_scale};
  btn_auto_align = false;
  col = lang_label_tint;
}

void btn_lang::set_language(std::string_view code, bool needs_download, bool is_online,
                            bool current, bool pulsing) {
  locale = std::string(code);
  // English counts as present whatever the caller passes, so its button takes the switching path
  // in on_click.
  download = needs_download && code != "en" ? 1 : 0;
  online = is_online;
  sel = current;
  blink = pulsing;
  spr = game().sprites.loadSprite(lang_label_path(code), lang_label_cache_name(code)).picture;
}

void btn_lang::on_press() {
  btn::on_press();
  globals().auto_lang = 0;
}

void btn_lang::on_step() {
  btn::on_step();
  if (!blink) return;
  pulse += lang_pulse_step;
  // Subtracting the wrap keeps the overshoot, so the rhythm stays even where a reset to 0 would
  // drop a fraction of a step.
  if (pulse >= lang_pulse_wrap) pulse -= lang_pulse_wrap;
}

void btn_lang::on_draw() {
  if (!visible) return;
  Renderer& r = engine().platform().renderer;
  const bool have_button = picture && picture->usable();
  if (blink && have_button) {
    // The distance from 1: pulse 0 gives full glow, 0.75 gives 0.25, 1 gives none, and above 1 it
    // grows again.
    const float glow = std::abs(pulse - 1);
    for (Vec2 d : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
      draw_with_effect(r, *picture, pos + Vec2{d.x * lang_glow_offset, d.y * lang_glow_offset},
                       scale, Effect::silhouette, lang_glow_colour, 0, glow * opacity,
                       depth + 0.5f);
    }
  }
  const bool greyed = download != 0 && !online;
  if (have_button) {
    if (greyed) {
      draw_with_effect(r, *picture, pos, scale, Effect::desaturate, k_white, 1, opacity, depth);
    } else {
      draw_picture(r, *picture, drawn_here());
    }
  }
  // A missing pack wins over the selection: with both set, the download mark shows and the check
  // mark does not, as the two share one place.
  const bool mark_on_right = download != 0 || sel;
  if (spr && spr->usable()) {
    const Vec2 at = pos + Vec2{mark_on_right ? lang_label_shift : 0, 0};
    draw_picture(r, *spr,
                 {.position = at,
                  .scale = scale,
                  .angle = angle,
                  .tint = col,
                  .opacity = opacity,
                  .depth = depth});
  }
  auto mark = [&](const LangPicture& p, Vec2 at, Vec2 mark_scale) {
    const PictureRef m = game().sprites.loadSprite(p.path, p.cache_name).picture;
    if (m && m->usable())
      draw_picture(r, *m,
                   {.position = at, .scale = mark_scale, .opacity = opacity, .depth = depth});
  };
  const Vec2 right = pos + Vec2{lang_mark_offset, 0};
  if (sel && download == 0) mark(lang_check_picture, right, scale);
  if (download != 0) mark(lang_download_picture, right, scale);
  if (greyed)
    mark(lang_no_wifi_picture,
         pos + Vec2{lang_no_wifi_badge.x * scale.x, lang_no_wifi_badge.y * scale.y},
         scale * lang_no_wifi_scale);
}

void btn_lang::on_click() {
  if (download == 0) {
    Globals& g = globals();
    // Compared before current_mod is overwritten; choosing the language already in use leaves
    // hello as it was.
    if (locale != g.current_mod) g.hello = 1;
    g.current_mod = locale;
    set_setting(g, engine().platform().storage);
    // Renders in the language current_mod names, so it has to follow the assignment above.
    render_interface_texts(game());
    go_to_screen(game(), screen_menu, Transition::fade, Pictures::release);
    return;
  }
  if (lang_control* c = scene().first<lang_control>()) c->download_tapped(locale);
}

}  // namespace wk::game
