#include "game/store/upd.h"

#include <algorithm>

#include "game/frame/screen_names.h"
#include "game/game.h"
#include "game/store/store_table.h"
#include "platform/log.h"

namespace wk::game {

void upd::on_create() {
  lasting = true;
  visible = false;
  load();
  save();
}

void upd::load() {
  flexible_start = 0;
  immediate_start = 0;
  last_showFlex = upd_long_ago;
  Storage& storage = engine().platform().storage;
  if (!storage.exists(upd_file)) return;
  std::optional<std::string> text = storage.read_text(upd_file);
  const nlohmann::json map = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!map.is_object()) {
    log(LogLevel::warning, "update: ", upd_file, " cannot be read; starting afresh");
    return;
  }
  // Numbers from the file are clamped before any arithmetic: a date a million years on, or a count
  // at the edge of its type, must not overflow the sums below.
  auto integer = [&](std::string_view key, std::int64_t fallback, std::int64_t low,
                     std::int64_t high) {
    auto it = map.find(key);
    if (it == map.end()) return fallback;
    if (!it->is_number_integer()) {
      log(LogLevel::warning, "update: ", key, " in ", upd_file, " is not a whole number; ignored");
      return fallback;
    }
    // Positive numbers are read unsigned: one past INT64_MAX must not wrap to a negative.
    const bool above =
        it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(high);
    const std::int64_t v = above ? high : it->get<std::int64_t>();
    if (above || v < low || v > high) {
      log(LogLevel::warning, "update: ", key, " in ", upd_file, " is out of range; clamped");
      return std::clamp(v, low, high);
    }
    return v;
  };
  flexible_start = static_cast<int>(integer(upd_key_flexible, 0, 0, upd_max_count));
  immediate_start = static_cast<int>(integer(upd_key_immediate, 0, 0, upd_max_count));
  last_showFlex = integer(upd_key_last, upd_long_ago, 0, upd_latest_date);
}

void upd::save() {
  const nlohmann::ordered_json map{{upd_key_flexible, flexible_start},
                                   {upd_key_immediate, immediate_start},
                                   {upd_key_last, last_showFlex}};
  if (!engine().platform().storage.write_text(upd_file, map.dump(2) + "\n"))
    log(LogLevel::warning, "update: ", upd_file, " could not be written");
}

void upd::on_screen_start() {
  if (scene().current_screen() == screen_menu) set_timer(k_timer_ask, upd_menu_delay_frames);
}

void upd::on_screen_end() {
  // The prompt belongs to the menu: a menu left at once (for the age gate) asks on its return.
  if (scene().current_screen() == screen_menu) stop_timer(k_timer_ask);
}

void upd::on_timer(int timer) {
  if (timer != k_timer_ask) return;
  const std::int64_t now = engine().platform().device.unix_time();
  if (last_showFlex + upd_wait_seconds < now && flexible_start < upd_max_dismissals)
    engine().platform().extensions.request(upd_show_method, {{"mode", upd_mode_flexible}});
}

void upd::on_async(const AsyncMessage& message) {
  if (text_field(message, "id") != upd_message_id) return;
  const std::string event = text_field(message, "event");
  if (event == upd_event_closed) {
    last_showFlex =
        std::clamp<std::int64_t>(engine().platform().device.unix_time(), 0, upd_latest_date);
    flexible_start = std::min(flexible_start + 1, static_cast<int>(upd_max_count));
    save();
  } else if (event == upd_event_latest) {
    flexible_start = 0;
    last_showFlex = upd_long_ago;
    save();
  }
}

}  // namespace wk::game
