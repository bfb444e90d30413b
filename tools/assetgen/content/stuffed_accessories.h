// The stuffed toys' accessories: bows, hats, crowns, flowers, necklaces and scarves to choose
// from, and the extras each toy wears (patches, beaks, eyes, feet, manes, tails, a carrot, a
// fish). Each is drawn from its table description to fill its picture, cheerful and untinted.
#pragma once

#include <optional>
#include <string_view>

#include "canvas.h"
#include "platform/geometry.h"

namespace wk::assetgen {

enum class AccessoryKind {
  bow_tie,
  bow,
  necklace,
  scarf_knot,
  neck_scarf,
  winter_scarf,
  party_hat,
  crown,
  cap,
  straw_hat,
  flower,
  flower_wreath,
  patch,
  heart_patch,
  comb,
  eyes,
  beak,
  hooked_beak,
  feet,
  foot,
  horns,
  spots,
  mane,
  tail,
  carrot,
  wing,
  tail_feathers,
  fish,
  snout,
};

// The kind a table description names; none when it names nothing the kit can draw.
std::optional<AccessoryKind> accessory_kind(std::string_view look);

// How a choice accessory is worn. On a toy whose face lies just below its choice spot (the chick
// and the penguin wear their eyes under it) it is worn high, on the head: it keeps to the upper
// part of its picture and a necklace becomes a band of beads over the head, so the eyes stay free.
enum class Worn { as_drawn, high };

// The share of the picture's height a high-worn accessory keeps to, from the top.
inline constexpr float k_worn_high_share = 0.55f;

// The accessory `look` describes, filling a `width` x `height` picture (clear where there is no
// accessory). An unknown description draws a plain round badge, with a warning.
Canvas draw_accessory(std::string_view look, int width, int height, Worn worn = Worn::as_drawn);

}  // namespace wk::assetgen
