// The store-facing extras: the update prompt's file, rules and messages, and the rating request.
#pragma once

#include <cstdint>
#include <string_view>

namespace wk::game {

inline constexpr std::string_view upd_file = "upd.map";
inline constexpr std::string_view upd_key_flexible = "flexible_start";
inline constexpr std::string_view upd_key_immediate = "immediate_start";
inline constexpr std::string_view upd_key_last = "last_showFlex";
// 12 June 2001, 10:49:15 UTC in seconds: "long ago", so a fresh installation may be asked.
inline constexpr std::int64_t upd_long_ago = 992342955;
inline constexpr std::int64_t upd_wait_seconds = 2 * 24 * 60 * 60;
inline constexpr int upd_max_dismissals = 2;
// The bounds of what "upd.map" may hold: dates up to the year 3000, counts up to a million.
inline constexpr std::int64_t upd_latest_date = 32503680000;
inline constexpr std::int64_t upd_max_count = 1000000;
inline constexpr int upd_menu_delay_frames = 10;

inline constexpr std::string_view upd_message_id = "Update";
inline constexpr std::string_view upd_event_closed = "Flexible_close";
inline constexpr std::string_view upd_event_latest = "Last_ver";
// request: {"mode": 0} shows the flexible prompt.
inline constexpr std::string_view upd_show_method = "update_show";
inline constexpr int upd_mode_flexible = 0;

// request without arguments: the store's rating request.
inline constexpr std::string_view rate_request_method = "rate_request";
inline constexpr int rate_delay_frames = 20;

}  // namespace wk::game
