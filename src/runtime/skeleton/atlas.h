// The text texture atlas beside an export: its pages (images) and the named regions packed on
// them, in the old layout (xy/size/orig/offset) and the 4.x one (bounds/offsets).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace wk::skel {

struct AtlasPage {
  std::string name;  // image file, relative to the atlas's folder
  int width = 0;     // 0 when the atlas does not say; the loaded image's size is used then
  int height = 0;
  bool pma = false;  // colours are premultiplied by alpha
};

struct AtlasRegion {
  std::string name;
  int page = 0;
  // The packed pixels' top-left corner on the page, and their size in the image's own
  // orientation (a region stored turned by 90 degrees covers height x width on the page).
  int x = 0, y = 0, width = 0, height = 0;
  // Whitespace stripped by the packer: where the packed pixels sit inside the original image,
  // from its left and bottom edges, and the original image's size.
  int offset_x = 0, offset_y = 0, original_width = 0, original_height = 0;
  int degrees = 0;  // how far the packer turned it counterclockwise: 0, 90, 180 or 270
  int index = -1;
};

struct Atlas {
  std::vector<AtlasPage> pages;
  std::vector<AtlasRegion> regions;
  const AtlasRegion* find(std::string_view name) const;
};

struct AtlasParse {
  Atlas atlas;
  std::string error;                  // set when nothing usable was read
  std::vector<std::string> warnings;  // lines it could not use
};

AtlasParse parse_atlas(std::string_view text);

// Texture coordinate (0..1 over the page) of a point of the original image given in its pixels
// from the top-left corner. Points in the stripped margins map outside the packed area.
Vec2 region_uv(const AtlasRegion& region, const AtlasPage& page, float image_x, float image_y);

}  // namespace wk::skel
