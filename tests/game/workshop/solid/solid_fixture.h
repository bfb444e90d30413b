// A game on the headless platform with the solid workshop's pictures and sounds in its data
// folder, opening the workshop's stages directly and touching them as a child would.
#pragma once

#include <map>
#include <string>

#include "game/workshop/solid/solid_details_table.h"
#include "game/workshop/solid/solid_parts_table.h"
#include "support/workshop_fixture.h"

namespace wk::testing {

class SolidFixture : public WorkshopFixture {
 protected:
  void select_toy(int toy) override { game->globals.solid_toy_type = toy; }
  void write_art() override {
    for (const auto& toy : game::solid_toy_parts)
      for (std::string_view paint : toy.paints)
        write_picture(std::string(game::paint_pot_folder) + std::string(paint) + ".png",
                      game::paint_pot_size.w, game::paint_pot_size.h);
    write_picture(game::next_button_picture, game::next_button_size.w, game::next_button_size.h);
    for (const auto& toy : game::solid_toy_details) {
      for (const auto& d : toy.details) {
        write_picture(d.picture, d.size.w, d.size.h);
        write_picture(d.outline, d.size.w, d.size.h);
      }
    }
    for (const auto& toy : game::solid_toy_parts) {
      std::map<std::pair<float, float>, std::pair<int, int>> at_spot;  // painted layers per place
      for (const auto& p : toy.parts)
        if (p.paintable) ++at_spot[{p.at.x, p.at.y}].second;
      for (const auto& p : toy.parts) {
        if (!p.paintable) {
          write_picture(p.picture, p.size.w, p.size.h);
          continue;
        }
        auto& [next, count] = at_spot[{p.at.x, p.at.y}];
        write_picture(p.picture, p.size.w, p.size.h, next++, count);
      }
    }
  }
};

}  // namespace wk::testing
