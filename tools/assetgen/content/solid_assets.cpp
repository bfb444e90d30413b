#include "content/solid_assets.h"

#include <algorithm>
#include <set>
#include <string>

#include "content/packaging_box.h"
#include "content/solid_props.h"
#include "content/solid_toys.h"
#include "game/workshop/common/palette_table.h"
#include "game/workshop/packaging/pack_table.h"
#include "game/workshop/solid/solid_details_table.h"
#include "game/workshop/solid/solid_parts_table.h"
#include "game/workshop/solid/solid_toy_table.h"
#include "house_style.h"
#include "picture_files.h"
#include "skeleton_files.h"

namespace wk::assetgen {

namespace {

Color paint_colour(std::string_view name) {
  for (const game::NamedColour& c : game::solid_paint_palette)
    if (c.name == name) return c.rgb.color();
  return game::solid_paint_other.color();
}

bool shows_detail(const ToyPiece& piece, int detail) {
  return std::find(piece.details.begin(), piece.details.end(), detail) != piece.details.end();
}

bool shows_extra(const ToyPiece& piece, std::string_view path) {
  return std::find(piece.extras.begin(), piece.extras.end(), path) != piece.extras.end();
}

bool is_part_picture(int toy, std::string_view path) {
  const auto parts = game::solid_toy_parts[static_cast<size_t>(toy)].parts;
  return std::any_of(parts.begin(), parts.end(),
                     [&](const game::SolidPartSpec& p) { return p.picture == path; });
}

void add_extra(std::vector<Job>& jobs, BuildContext& build, int toy,
               const game::ExtraPieceSpec& extra) {
  // Extras that are paint parts are drawn once, as parts.
  if (is_part_picture(toy, extra.picture)) return;
  jobs.push_back({std::string(extra.picture), [&build, toy, extra] {
                    const PictureFrame frame{extra.at, extra.size, game::detail_placed_scale};
                    return write_picture(
                        build, extra.picture,
                        draw_toy_picture(
                            solid_toy_model(toy), frame,
                            [&](const ToyPiece& p) { return shows_extra(p, extra.picture); },
                            extra.picture));
                  }});
}

// Where a toy standing on the toy choice screen's table has its feet: towards the front of the
// table's top (see draw_workshop_table).
float table_stand_y() {
  return game::choice_table_position.y - game::table_size.h / 2.0f + k_table_top_front - 18;
}

}  // namespace

Canvas draw_ready_toy(int toy) {
  const game::SolidToyLook& look = game::solid_toys[static_cast<size_t>(toy)];
  const ToyModel& model = solid_toy_model(toy);
  const auto parts = game::solid_toy_parts[static_cast<size_t>(toy)].parts;
  const Rect extent = pieces_extent(model, [](const ToyPiece& p) { return p.part >= 0; });
  // The toy at its size on the painting screen. On the toy choice screen each picture stands at
  // its own place and scale; the toy's feet go on the row that lands on the table's top there.
  const float h = static_cast<float>(look.ready_size.h);
  const float feet_wanted = h / 2 + (table_stand_y() - look.choice_position.y) / look.choice_scale;
  const float feet = std::clamp(feet_wanted, extent.h + 4, h - 12);
  const PictureFrame frame{
      {extent.x + extent.w / 2, extent.y + extent.h - feet + h / 2}, look.ready_size, 1};
  Canvas canvas(look.ready_size.w, look.ready_size.h);
  draw_contact_shadow(canvas.cr(), {look.ready_size.w / 2.0f, feet - 2}, {extent.w * 0.42f, 10});
  for (size_t k = 0; k < parts.size(); ++k) {
    Canvas layer = draw_toy_picture(
        model, frame, [k](const ToyPiece& p) { return p.part == static_cast<int>(k); },
        look.ready_picture);
    if (parts[k].paintable && k < model.ready_paints.size() && !model.ready_paints[k].empty())
      tint_canvas(layer, paint_colour(model.ready_paints[k]));
    compose_over(canvas, layer);
  }
  return canvas;
}

std::vector<Job> solid_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  for (int toy = 0; toy < game::solid_toy_count; ++toy) {
    for (const game::SolidDetailSpec& d :
         game::solid_toy_details[static_cast<size_t>(toy)].details) {
      const int index =
          static_cast<int>(&d - game::solid_toy_details[static_cast<size_t>(toy)].details.data());
      jobs.push_back({std::string(d.picture), [&build, toy, index, d] {
                        const PictureFrame frame{d.target, d.size, game::detail_placed_scale};
                        const Canvas detail = draw_toy_picture(
                            solid_toy_model(toy), frame,
                            [index](const ToyPiece& p) { return shows_detail(p, index); },
                            d.picture);
                        return write_picture(build, d.picture, detail) &&
                               write_picture(build, d.outline, draw_outline_of(detail));
                      }});
    }
    const auto parts = game::solid_toy_parts[static_cast<size_t>(toy)].parts;
    for (size_t k = 0; k < parts.size(); ++k) {
      const game::SolidPartSpec part = parts[k];
      jobs.push_back({std::string(part.picture), [&build, toy, k, part] {
                        const PictureFrame frame{part.at, part.size, game::part_scale};
                        return write_picture(
                            build, part.picture,
                            draw_toy_picture(
                                solid_toy_model(toy), frame,
                                [k](const ToyPiece& p) { return p.part == static_cast<int>(k); },
                                part.picture));
                      }});
    }
    const game::SolidToyLook& look = game::solid_toys[static_cast<size_t>(toy)];
    jobs.push_back({std::string(look.ready_picture), [&build, toy, look] {
                      return write_picture(build, look.ready_picture, draw_ready_toy(toy));
                    }});
  }
  for (const game::ExtraPieceSpec& extra : game::ballerina_stand_pieces)
    add_extra(jobs, build, game::solid_ballerina, extra);
  add_extra(jobs, build, game::solid_car, game::car_body_piece);
  add_extra(jobs, build, game::solid_car, game::car_front_piece);

  // One pot per paint name any toy offers.
  std::set<std::string_view> paints;
  for (const game::SolidToyParts& toy : game::solid_toy_parts)
    paints.insert(toy.paints.begin(), toy.paints.end());
  for (std::string_view name : paints) {
    const std::string path = std::string(game::paint_pot_folder) + std::string(name) + ".png";
    jobs.push_back(
        {path, [&build, path, name] {
           return write_picture(
               build, path,
               draw_paint_pot(game::paint_pot_size.w, game::paint_pot_size.h, paint_colour(name)));
         }});
  }
  jobs.push_back({std::string(game::paint_board_picture), [&build] {
                    return write_picture(
                        build, game::paint_board_picture,
                        draw_paint_board(game::paint_board_size.w, game::paint_board_size.h));
                  }});
  jobs.push_back({std::string(game::next_button_picture), [&build] {
                    return write_picture(
                        build, game::next_button_picture,
                        draw_next_button(game::next_button_size.w, game::next_button_size.h));
                  }});
  for (const auto& table : {std::pair{game::table_default_picture, false},
                            std::pair{game::choice_table_picture, true}}) {
    // Plain names, not a structured binding: the job below captures them.
    const auto path = table.first;
    const bool cloth = table.second;
    jobs.push_back({std::string(path), [&build, path, cloth] {
                      return write_picture(
                          build, path,
                          draw_workshop_table(game::table_size.w, game::table_size.h, cloth));
                    }});
  }

  for (const game::GiftBoxSpec& box : game::gift_boxes) {
    jobs.push_back({std::string(box.front), [&build, box] {
                      const GiftBoxLook look = gift_box_look(box);
                      return write_skeleton(build, box.front,
                                            gift_box_skeleton(look, BoxHalf::front),
                                            gift_box_parts(look, BoxHalf::front));
                    }});
    jobs.push_back({std::string(box.back), [&build, box] {
                      const GiftBoxLook look = gift_box_look(box);
                      return write_skeleton(build, box.back, gift_box_skeleton(look, BoxHalf::back),
                                            gift_box_parts(look, BoxHalf::back));
                    }});
  }
  return jobs;
}

}  // namespace wk::assetgen
