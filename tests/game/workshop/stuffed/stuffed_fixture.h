// A game on the headless platform with the stuffed workshop's pictures and sounds in its data
// folder, opening the workshop's stages directly and touching them as a child would.
#pragma once

#include <string>

#include "game/workshop/solid/solid_parts_table.h"
#include "game/workshop/stuffed/fabric_table.h"
#include "game/workshop/stuffed/filling_table.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "support/workshop_fixture.h"

namespace wk::testing {

class StuffedFixture : public WorkshopFixture {
 protected:
  void select_toy(int toy) override { game->globals.toy_type = toy; }
  using WorkshopFixture::write_picture;
  void write_picture(std::string_view path, game::PictureSize size) {
    WorkshopFixture::write_picture(path, size.w, size.h);
  }
  void write_art() override {
    for (const auto& toy : game::stuffed_toys) {
      write_picture(toy.ready_picture, toy.ready_size);
      for (std::string_view fill : toy.fill_pictures) write_picture(fill, toy.body_size);
      for (int j = 0; j < toy.picture_count; ++j)
        write_picture(toy.accessories[j].path, toy.accessories[j].size);
    }
    write_picture(game::cloth_roll_picture, game::cloth_roll_size);
    write_picture(game::wool_bag_front_picture, game::wool_bag_front_size);
    write_picture(game::wool_bag_back_picture, game::wool_bag_back_size);
    for (std::string_view tuft : game::wool_tuft_pictures)
      write_picture(tuft, game::wool_tuft_size);
    write_picture(game::next_button_picture, game::next_button_size);
  }
};

}  // namespace wk::testing
