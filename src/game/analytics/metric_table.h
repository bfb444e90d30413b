// The names under which screens and workshops are reported, and the counter file's layout.
#pragma once

#include <array>
#include <string_view>

namespace wk::game {

struct MetricName {
  std::string_view screen;
  std::string_view event;
};

inline constexpr std::array<MetricName, 12> metric_names{{
    {"rm_menu", "rm_menu_doors"},
    {"rm_8_solid_0", "rm_1_solid_intro"},
    {"rm_8_solid_1", "rm_1_solid_assembling"},
    {"rm_8_solid_2", "rm_1_solid_coloring"},
    {"rm_8_solid_packaging", "rm_1_solid_packaging"},
    {"rm_8_stuffed_0", "rm_2_stuffed_intro"},
    {"rm_8_stuffed_1", "rm_2_stuffed_coloring"},
    {"rm_8_stuffed_2", "rm_2_stuffed_cutting"},
    {"rm_8_stuffed_3", "rm_2_stuffed_sewing"},
    {"rm_8_stuffed_4", "rm_2_stuffed_filling"},
    {"rm_8_stuffed_packaging", "rm_2_stuffed_packaging"},
    {"rm_langSel", "rm_language"},
}};

inline constexpr std::array<std::string_view, 4> solid_workshop_screens{
    "rm_8_solid_0", "rm_8_solid_1", "rm_8_solid_2", "rm_8_solid_packaging"};
inline constexpr std::array<std::string_view, 6> stuffed_workshop_screens{
    "rm_8_stuffed_0", "rm_8_stuffed_1", "rm_8_stuffed_2",
    "rm_8_stuffed_3", "rm_8_stuffed_4", "rm_8_stuffed_packaging"};
inline constexpr std::string_view solid_workshop_event = "rm_1_solid";
inline constexpr std::string_view stuffed_workshop_event = "rm_2_stuffed";
inline constexpr std::string_view solid_workshop_first = "rm_8_solid_0";
inline constexpr std::string_view stuffed_workshop_first = "rm_8_stuffed_0";

inline constexpr std::string_view metric_file = "metric.ini";
inline constexpr std::string_view metric_section_time = "new_mnt";
inline constexpr std::string_view metric_key_lifetime = "lifetime_10sec";
// Ten-second ticks of a hundred thousand years: more than any device will count.
inline constexpr long long metric_max_lifetime_ticks = 1LL << 38;
inline constexpr std::string_view metric_section_discovered = "discovered";

inline constexpr int metric_tick_seconds = 10;
inline constexpr int metric_minute_seconds = 60;

// The name a screen is reported under: its table name, else its own.
constexpr std::string_view rm_get_metric_name(std::string_view screen) {
  for (const MetricName& m : metric_names)
    if (m.screen == screen) return m.event;
  return screen;
}

// The workshop event name a screen belongs to, or empty.
constexpr std::string_view workshop_of(std::string_view screen) {
  for (std::string_view s : solid_workshop_screens)
    if (s == screen) return solid_workshop_event;
  for (std::string_view s : stuffed_workshop_screens)
    if (s == screen) return stuffed_workshop_event;
  return {};
}

}  // namespace wk::game
