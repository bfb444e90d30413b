// Who says each voice line: the fairy speaks her hints (the lines the screens hand her when they
// call her), the master everything else the workshop says (his presentations and steps, the
// tasks, the praise, the greetings and goodbyes). A line both of them say (the pattern stage's
// two lines: his instruction, later her hint) keeps the master's voice, who says it first.
#pragma once

#include <array>
#include <string_view>

#include "game/menu/menu_table.h"
#include "game/workshop/packaging/pack_table.h"
#include "game/workshop/solid/solid_details_table.h"
#include "game/workshop/solid/solid_parts_table.h"
#include "game/workshop/stuffed/fabric_table.h"
#include "game/workshop/stuffed/filling_table.h"
#include "game/workshop/stuffed/pattern_table.h"
#include "game/workshop/stuffed/sewing_table.h"
#include "voice.h"

namespace wk::assetgen {

// The fairy's hints besides the assembling details' own (solid_toy_details).
inline constexpr std::array<std::string_view, 10> fairy_hint_lines{{
    game::intro_line,
    game::door_hint_line,
    game::paint_hint_line,
    game::pack_hint_box,
    game::pack_hint_toy,
    game::pack_hint_tap,
    game::fabric_line_repeat,
    game::sewing_line_repeat,
    game::fill_line_repeat,
    game::deco_line_repeat,
}};

// Lines the master says himself; they stay his even where the fairy repeats them as a hint.
inline constexpr std::array<std::string_view, 2> master_and_fairy_lines{{
    game::pattern_line_lay,
    game::pattern_line_cut,
}};

constexpr Speaker speaker_of(std::string_view line) {
  for (std::string_view m : master_and_fairy_lines) {
    if (m == line) return Speaker::master;
  }
  for (std::string_view f : fairy_hint_lines) {
    if (f == line) return Speaker::fairy;
  }
  for (const game::SolidToyDetails& toy : game::solid_toy_details) {
    for (const game::SolidDetailSpec& d : toy.details) {
      if (d.hint == line) return Speaker::fairy;
    }
  }
  return Speaker::master;
}

}  // namespace wk::assetgen
