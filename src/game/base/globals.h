// Game-wide values: everything the screens share lives here, owned by the game, passed by
// reference.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/geometry.h"

namespace wk::game {

struct Globals {
  // The settings store, kept whole in memory and written whole (see settings_store.h).
  nlohmann::ordered_json setting = nlohmann::ordered_json::object();

  // Copies of the settings the game tests everywhere.
  int music = 1;                   // music allowed
  int sound = 1;                   // any sound allowed
  std::string current_mod = "XX";  // language code of texts and voices; "XX": none chosen yet
  int run_count = 1;               // the number of this start
  int curr_house = 0;              // carried, not used
  int curr_stage = 0;

  int update_lang = 0;  // the chosen language's installed pack must be fetched again
  int auto_lang = 0;    // the language screen fetches the device language's pack by itself
  int hello = 0;        // the menu greets again after a language change
  int rate = 0;         // the rating request may still be made in this run
  OsKind os_type = OsKind::desktop;
  bool menu_first_visit = true;  // cleared at the end of the first menu entry of the run
  // The age gate: asked for by the consent service, then shown once in this run by the menu
  // (the numbers are the design's own; it only moves forward).
  enum class AgeGate { not_asked = 0, asked = 1, shown = 2 };
  AgeGate show_age_window = AgeGate::not_asked;

  // Usage counters of the analytics controller; only lifetime_10sec is saved ("metric.ini").
  int run_time = 0;              // whole minutes since the controller was created
  int room_count = 0;            // screens entered in this run (transition and pause not counted)
  long long lifetime_10sec = 0;  // ten-second ticks over all runs

  // The visible area, set by setup_view on every screen entry (design units unless noted).
  float game_width = 1024;
  float game_height = 575;
  float view_x = 0;
  float view_y = 0;
  float view_x_end = 1024;
  float view_y_end = 575;
  float display_w = 1024;  // window pixels
  float display_h = 575;

  // Navigation: the screen left most recently and the target of the latest change.
  std::string room_pre;
  std::string next_room;

  // The solid-toy workshop, carried from stage to stage and never saved.
  std::vector<std::string> solid_toy_arr;  // the toys by number, set on every toy choice entry
  std::vector<int> solid_toy_sel;          // toys not yet presented in this cycle
  int solid_toy_type = 0;                  // the toy being made
  // Each part's paint, by part number; pure white is unpainted. Set by painting, read by packing.
  std::vector<Color> solid_toy_parts_col;

  // The stuffed-toy workshop, carried from stage to stage and never saved.
  std::vector<std::string> toy_arr;  // the toys by number, set on every toy choice entry
  std::vector<int> toy_sel;          // toys not yet presented in this cycle
  int toy_type = 0;                  // the toy being made
  int toy_acces_n = 0;               // the choice accessory (0-3) the toy wears
  Color toy_sel_col = k_white;       // the fabric; pure white: none chosen yet
};

// The place an interface object created at `creation` offset pins itself to.
inline Vec2 fixed_position(const Globals& g, Vec2 creation) {
  return {g.view_x + creation.x, g.view_y + creation.y};
}

}  // namespace wk::game
