/*
 * Runs the language screen from its first layout to the jump to the menu. on_create reads the pack
 * list, builds the buttons and may start a fetch by itself. start_fetch swaps the buttons for the
 * progress bar by setting load, and on_async then feeds dl and dl_size to on_draw until a status
 * of "complete" or "error" clears load. Code that changes the language assigns current_mod first
 * and calls render_interface_texts second.
 */
#include "game/language/lang_control.h"

#include <algorithm>
#include <cmath>

#include "game/frame/navigation.h"
#include "game/frame/navigation_table.h"
#include "game/frame/screen_names.h"
#include "game/frame/settings_store.h"
#include "game/frame/settings_table.h"
#include "game/frame/view_table.h"
#include "game/game.h"
#include "game/language/btn_lang.h"
#include "game/language/interface_texts.h"
#include "game/language/lang_screen_table.h"
#include "game/language/language_packs.h"
#include "platform/log.h"

namespace wk::game {

namespace {

constexpr std::string_view english = "en";

Extensions& service(const GameObject& o) {
  return o.engine().platform().extensions;
}

bool online(const GameObject& o) {
  return o.engine().platform().device.network_available();
}

}  // namespace

// Fills each column from the top before moving right: n = 7 gives column 1, row 2, so x = first +
// step and y = top + 176. The number of columns is rounded up, so 21 buttons take (21 + 4) / 5 =
// 5.
std::vector<Vec2> language_button_places(std::size_t count, float top) {
  const std::size_t columns = (count + lang_rows - 1) / lang_rows;
  const float button_width = static_cast<float>(lang_button_picture.width) * lang_button_scale;
  float step = lang_column_step;
  if (columns > 1) {
    const float room = ref_width - 2 * lang_grid_margin - button_width;
    // The usual step of 195 shrinks only when the outer buttons would enter the margin. A single
    // column has no gap to share, and skipping it avoids a division by zero.
    step = std::min(step, room / static_cast<float>(columns - 1));
  }
  // Half the grid's span is taken off the centre: four columns start at 512 - 195 * 3 / 2 = 219.5.
  // columns is unsigned, so for a count of 0 the subtraction must be skipped or it would wrap to a
  // huge number.
  const float first =
      lang_grid_centre_x - step * static_cast<float>(columns > 0 ? columns - 1 : 0) / 2;
  std::vector<Vec2> places;
  places.reserve(count);
  for (std::size_t n = 0; n < count; ++n)
    places.push_back({first + step * static_cast<float>(n / lang_rows),
                      top + lang_row_step * static_cast<float>(n % lang_rows)});
  return places;
}

void def_lang(Game& game) {
  game.globals.current_mod = std::string(english);
  set_setting(game.globals, game.engine.platform().storage);
  render_interface_texts(game);
  go_to_screen(game, screen_menu, Transition::fade, Pictures::release);
}

void retry_download(Game& game) {
  if (lang_control* c = game.engine.scene().first<lang_control>()) c->retry_download();
}

void lang_control::on_create() {
  // Must come first: listed(), the buttons and every choice below search this list.
  lang_list = pack_list(service(*this));
  curr_download.clear();
  build_language_buttons();
  set_timer(k_timer_online, lang_online_check_frames);

  Globals& g = globals();
  if (g.current_mod == no_language) {
    // Only the device's own language is fetched or offered by itself; a neighbouring one that
    // merely suggests a listed language waits for a tap, like any other choice.
    const std::string device = own_language(engine().platform().device.language());
    if (device == english) {
      def_lang(game());
    } else if (online(*this) && listed(device)) {
      if (start_fetch(device)) g.auto_lang = 1;
    } else if (!online(*this) && listed(device)) {
      show_start_dialog(false);
    }
  }
  // Runs after build_language_buttons, because start_fetch takes the buttons away once the service
  // accepts the download.
  if (g.update_lang != 0) start_fetch(g.current_mod);
}

std::string lang_control::device_code() const {
  return get_lang(engine().platform().device.language());
}

bool lang_control::listed(std::string_view code) const {
  return std::find(lang_list.begin(), lang_list.end(), code) != lang_list.end();
}

std::string lang_control::suggested() const {
  const Globals& g = globals();
  if (g.current_mod != no_language) return g.current_mod;
  // device_code also follows neighbouring aliases, unlike own_language in on_create: a device set
  // to "kk" has "ru" suggested if that pack is listed, otherwise "en".
  const std::string device = device_code();
  return listed(device) ? device : std::string(english);
}

bool lang_control::start_fetch(std::string_view code) {
  // A refusal returns before any state changes, so the buttons stay and the caller decides what to
  // show. After acceptance the figures of an earlier download are reset, so the bar starts empty.
  if (!pack_download(service(*this), code)) return false;
  pending_loc = std::string(code);
  load = 1;
  dl = 0;
  dl_size = lang_initial_total;
  total_known = false;
  remove_buttons();
  return true;
}

void lang_control::remove_buttons() {
  for (btn_lang* b : scene().all<btn_lang>()) b->destroy();
}

void lang_control::build_language_buttons() {
  remove_buttons();
  if (!listed(english)) lang_list.push_back(std::string(english));
  Extensions& packs = service(*this);
  // Readiness is asked once per code and kept by position in lang_list, so that list must not
  // change until the buttons are made. English counts as ready without asking for a pack.
  std::vector<std::string> ready;
  for (const std::string& code : lang_list)
    ready.push_back(code == english || pack_ready(packs, code) ? "1" : "");
  auto is_ready = [&](const std::string& code) {
    const auto at = std::find(lang_list.begin(), lang_list.end(), code) - lang_list.begin();
    return !ready[static_cast<std::size_t>(at)].empty();
  };

  const std::string first = suggested();
  std::vector<std::string> order;
  auto add = [&](const std::string& code) {
    if (std::find(order.begin(), order.end(), code) == order.end()) order.push_back(code);
  };
  // The suggested language leads, then the ready ones, then the rest, with add dropping repeats.
  // For de, fr, it, en with only fr on the device and "it" suggested, the order is it, fr, en, de.
  if (listed(first)) add(first);
  for (const std::string& code : lang_list)
    if (is_ready(code)) add(code);
  for (const std::string& code : lang_list) add(code);

  const Globals& g = globals();
  const float top = g.room_pre == screen_start ? lang_top_from_start : lang_top_otherwise;
  const bool connected = online(*this);
  const std::vector<Vec2> places = language_button_places(order.size(), top);
  for (std::size_t n = 0; n < order.size(); ++n) {
    const Vec2 at = places[n];
    btn_lang& b = scene().create<btn_lang>(at, lang_button_depth);
    // The last flag singles out the suggested button only while no language is chosen; afterwards
    // the current language is marked by the flag before it.
    b.set_language(order[n], !is_ready(order[n]), connected, order[n] == g.current_mod,
                   order[n] == first && g.current_mod == no_language);
  }
}

void lang_control::on_timer(int timer) {
  if (timer != k_timer_online) return;
  const bool connected = online(*this);
  for (btn_lang* b : scene().all<btn_lang>()) b->online = connected;
  // Set again on each run, so the connection is checked every 300 frames for as long as the screen
  // lives.
  set_timer(k_timer_online, lang_online_check_frames);
}

void lang_control::show_start_dialog(bool with_toast) {
  Globals& g = globals();
  const std::string device = device_code();
  if (!listed(device)) return;
  const std::string kept = g.current_mod;
  // current_mod is borrowed so that the dialog and its toast get the device language's texts, and
  // is put back at the end because the player has not chosen yet. Nothing is saved to storage
  // here.
  g.current_mod = device;
  log(LogLevel::info, "language: offering '", device, "' through the start dialog");
  render_interface_texts(game());
  game().open_language_dialog("start_lang");
  if (with_toast) game().toast_through_dialog();
  g.current_mod = kept;
}

void lang_control::show_no_inet_in(std::string_view code) {
  Globals& g = globals();
  const std::string kept = g.current_mod;
  g.current_mod = std::string(code);
  render_interface_texts(game());
  game().open_language_dialog("no_inet");
  g.current_mod = kept;
}

void lang_control::download_tapped(std::string_view code) {
  // curr_download is set only once the fetch has begun, so retry_download never repeats a tap that
  // was refused. Being offline and a refused start both end in the "no_inet" dialog, in the tapped
  // language.
  if (online(*this) && start_fetch(code)) {
    curr_download = std::string(code);
    return;
  }
  show_no_inet_in(code);
}

void lang_control::retry_download() {
  if (!online(*this)) {
    game().toast_through_dialog();
    return;
  }
  Globals& g = globals();
  // A download started by a button wins over the language being updated, which wins over the
  // device's own. The dialogs close only after the fetch has started, so a failed retry leaves
  // them open.
  std::string code = g.update_lang != 0 ? g.current_mod : device_code();
  if (!curr_download.empty()) code = curr_download;
  if (!listed(code) || !start_fetch(code)) return;
  g.auto_lang = 1;
  game().close_dialogs();
}

void lang_control::back() {
  Globals& g = globals();
  if (g.current_mod == no_language) return;
  // Leaving needs a language that can be shown: English, or one whose pack is ready. Otherwise the
  // tap does nothing and a running download goes on.
  if (g.current_mod != english && !pack_ready(service(*this), g.current_mod)) return;
  render_interface_texts(game());
  pack_cancel(service(*this));
  if (load != 0) {
    load = 0;  // abandoned: the screen starts afresh with its buttons
    go_to_screen(game(), screen_language, Transition::fade, Pictures::release);
  } else {
    go_to_screen(game(), screen_parental, Transition::fade, Pictures::release);
  }
}

void lang_control::on_async(const AsyncMessage& message) {
  if (text_field(message, "id") != "remote_assets") return;
  const std::string status = text_field(message, "status");
  Globals& g = globals();
  if (status == "download") {
    // Sizes come from outside: only a byte count that makes sense (finite, from 0, below 2^53)
    // is taken, so that the bar and the log line never meet NaN or a number past long long.
    auto number = [&](const char* key, double fallback) {
      auto it = message.find(key);
      if (it == message.end() || !it->is_number()) return fallback;
      const double v = it->get<double>();
      return std::isfinite(v) && v >= 0 && v < 9007199254740992.0 ? v : fallback;
    };
    // The fallback of -1 means no acceptable total came with this message; the last good one is
    // then kept.
    const double total = number("total_size", -1);
    if (total >= 0) {
      dl_size = total;
      total_known = true;
    }
    const bool first = dl == 0;
    dl = number("downloaded_size", 0);
    // The start of a download is logged, not every step of its progress.
    if (first && dl > 0) {
      log(LogLevel::info, "language: pack '", pending_loc, "' downloading, ",
          static_cast<long long>(dl_size), " bytes");
    }
  } else if (status == "complete") {
    // With load at 0 no download is awaited any more, for instance after an error, so a late
    // "complete" must not switch the language.
    if (load == 0) return;
    log(LogLevel::info, "language: pack '", pending_loc, "' installed");
    g.hello = 1;
    // The new language has to be in place before set_setting stores the globals and the texts are
    // rendered. load is cleared before the screen changes, or on_screen_end would cancel a pack
    // that has just been installed.
    g.current_mod = pending_loc;
    set_setting(g, engine().platform().storage);
    dl = 0;
    load = 0;
    render_interface_texts(game());
    g.auto_lang = 0;
    g.update_lang = 0;
    go_to_screen(game(), screen_menu, Transition::fade, Pictures::release);
  } else if (status == "error") {
    log(LogLevel::warning, "language: pack '", pending_loc, "' could not be downloaded");
    dl = 0;
    load = 0;
    // start_fetch removed the buttons, so they are laid out again with fresh readiness before a
    // dialog opens over them.
    build_language_buttons();
    if (g.current_mod == no_language || g.update_lang != 0) {
      show_start_dialog(true);
    } else {
      render_interface_texts(game());
      game().open_language_dialog("no_inet");
    }
  }
}

void lang_control::on_operation(int operation) {
  if (operation == op_build_language_buttons) build_language_buttons();
  if (operation == op_retry_download) retry_download();
}

void lang_control::on_draw() {
  if (load == 0) return;
  const PictureRef empty =
      game()
          .sprites.loadSprite(progress_empty_picture.path, progress_empty_picture.cache_name)
          .picture;
  const PictureRef full =
      game()
          .sprites.loadSprite(progress_full_picture.path, progress_full_picture.cache_name)
          .picture;
  Renderer& r = engine().platform().renderer;
  if (empty && empty->usable())
    draw_picture(r, *empty, {.position = progress_position, .depth = depth});
  if (!full || !full->usable() || !empty) return;
  // Nothing reported yet, or a total of 0, shows an empty bar rather than a guess.
  const double fraction = total_known && dl_size > 0 ? std::clamp(dl / dl_size, 0.0, 1.0) : 0.0;
  // The filled part follows the empty picture's width: 250 of 1000 bytes on a 520 wide bar gives
  // 130.
  const float width = static_cast<float>(empty->width * fraction);
  if (width <= 0) return;
  Quad q;
  q.texture = full->texture;
  // The full picture is cropped from the right, not squeezed. The width is capped at its own, so
  // the source never reaches past the texture's picture.
  q.source = {0, 0, std::min(width, static_cast<float>(full->width)),
              static_cast<float>(full->height)};
  q.position = progress_position;
  q.origin = full->origin;
  q.depth = depth;
  q.debug_name = full->name;
  r.draw_quad(q);
}

void lang_control::on_screen_end() {
  if (load != 0) pack_cancel(service(*this));  // nobody is left to hear it finish
  curr_download.clear();
  // A dialog may have left the texts in another language, so they are rendered again for
  // current_mod.
  render_interface_texts(game());
}

}  // namespace wk::game
