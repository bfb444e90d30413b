// Packs the pictures of a skeleton's parts onto one page and writes the text atlas that names
// where each one sits (4.x layout: page name, size, filter, then one "bounds" line per region).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"

namespace wk::assetgen {

struct AtlasPart {
  std::string name;  // the region name, which the skeleton's attachments use
  Canvas picture;
};

struct AtlasRegion {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct PackedAtlas {
  int width = 0;
  int height = 0;
  std::vector<AtlasRegion> regions;  // in the order of the parts
};

// Shelf packing, tallest parts first, with `padding` clear pixels around every part so linear
// filtering never bleeds one part into the next. Pages are powers of two, at most `max_side`.
// nullopt when the parts do not fit or two share a name.
std::optional<PackedAtlas> pack_atlas(const std::vector<AtlasPart>& parts, int padding = 2,
                                      int max_side = 2048);

// The page picture for a packing made from exactly these parts.
Canvas draw_atlas_page(const PackedAtlas& atlas, const std::vector<AtlasPart>& parts);

std::string atlas_text(std::string_view page_name, const PackedAtlas& atlas);

}  // namespace wk::assetgen
