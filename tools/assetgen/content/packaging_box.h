// The gift boxes of packaging, as two skeletons each: the front (the box's front wall, its lid,
// the ribbon and the bow), drawn in front of the toy, and the back (the inside of the box and the
// lid standing open behind it), drawn behind the toy. Both play the same tracks side by side:
// on the table the box stands open with its lid up behind it; the first tap lifts the lid over
// the box (it turns edge-on as it passes the toy, where it moves from the back to the front), the
// lid hovers, and the second tap drops it on, ties the ribbon and pops the bow.
#pragma once

#include <string>
#include <vector>

#include "atlas_packer.h"
#include "game/workshop/packaging/pack_table.h"
#include "platform/geometry.h"
#include "skeleton_model.h"

namespace wk::assetgen {

enum class BoxHalf { front, back };
enum class BoxPattern { plain, dots, stars, stripes };

struct GiftBoxLook {
  Color body;
  Color ribbon;
  BoxPattern pattern = BoxPattern::plain;
  Color pattern_colour;
  // The box's place on the table (screen y of its origin) and the scale it stands at there: the
  // box is drawn so that at that scale its bottom sits on the table top and its closed lid covers
  // any toy standing in it.
  float table_y = 300;
  float placed_scale = 1.2f;
};

GiftBoxLook gift_box_look(const game::GiftBoxSpec& box);

std::vector<AtlasPart> gift_box_parts(const GiftBoxLook& look, BoxHalf half);
SkeletonModel gift_box_skeleton(const GiftBoxLook& look, BoxHalf half);

// Where the box stands on the packaging screen, in screen units (y down): its bottom, the top of
// its closed lid and its half width. Every design shares these, whatever its table spot.
inline constexpr float k_box_bottom_y = game::pack_box_bottom_y;
inline constexpr float k_box_lid_top_y = game::pack_box_lid_top_y;
inline constexpr float k_box_half_width = game::pack_box_half_width;

}  // namespace wk::assetgen
