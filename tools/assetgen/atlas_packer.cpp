/*
 * Lays parts out on shelves at several page widths, keeps the page with the smallest area, then
 * draws it and describes it as text. Placing goes tallest first, but each region is stored under
 * its part's own index. Drawing pairs parts and regions by that index alone, so it needs the same
 * parts in the same order as the packing did.
 */
#include "atlas_packer.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>

namespace wk::assetgen {

namespace {
int next_power_of_two(int v) {
  int p = 1;
  while (p < v) p *= 2;
  return p;
}

// Places the parts on shelves across a page `width` wide; returns the height used.
int shelve(const std::vector<AtlasPart>& parts, const std::vector<size_t>& order, int width,
           int padding, std::vector<AtlasRegion>& regions) {
  int x = padding, y = padding, shelf = 0;
  for (size_t i : order) {
    const int w = parts[i].picture.width(), h = parts[i].picture.height();
    // With width 64 and padding 2, a part 30 wide leaves x at 34; a next one 28 wide ends exactly
    // at 64 and stays, while one 29 wide starts a new shelf.
    if (x + w + padding > width) {
      x = padding;
      y += shelf + padding;
      shelf = 0;
    }
    regions[i] = {parts[i].name, x, y, w, h};
    x += w + padding;
    shelf = std::max(shelf, h);
  }
  return y + shelf + padding;
}
}  // namespace

std::optional<PackedAtlas> pack_atlas(const std::vector<AtlasPart>& parts, int padding,
                                      int max_side) {
  if (parts.empty()) return std::nullopt;
  std::set<std::string> names;
  int widest = 0;
  for (const AtlasPart& p : parts) {
    // A repeated name or an empty picture rejects the whole set, not just that part.
    if (!names.insert(p.name).second || p.picture.width() <= 0 || p.picture.height() <= 0) {
      return std::nullopt;
    }
    widest = std::max(widest, p.picture.width() + 2 * padding);
  }
  std::vector<size_t> order(parts.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Stable, so parts of equal height keep their given order and the layout is repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return parts[a].picture.height() > parts[b].picture.height();
  });
  // Every power-of-two width that could hold the parts; keep the smallest page, the squarer one
  // on a tie (GPUs and readers like square pages best).
  std::optional<PackedAtlas> best;
  // `widest` already counts padding on both sides, so even the widest part fits on a shelf by
  // itself at the first width tried.
  for (int width = next_power_of_two(std::max(widest, 16)); width <= max_side; width *= 2) {
    PackedAtlas atlas;
    atlas.regions.resize(parts.size());
    const int used = shelve(parts, order, width, padding, atlas.regions);
    // Too tall at this width, but a wider page may need fewer shelves, so the search goes on.
    if (used > max_side) continue;
    atlas.width = width;
    atlas.height = next_power_of_two(used);
    const long page = static_cast<long>(atlas.width) * atlas.height;
    if (!best) {
      best = std::move(atlas);
      continue;
    }
    const long best_page = static_cast<long>(best->width) * best->height;
    const auto squareness = [](const PackedAtlas& a) { return std::abs(a.width - a.height); };
    // For example 64 by 256 and 128 by 128 have equal area, and the second replaces the first.
    if (page < best_page || (page == best_page && squareness(atlas) < squareness(*best)))
      best = std::move(atlas);
  }
  if (best) return best;
  return std::nullopt;
}

Canvas draw_atlas_page(const PackedAtlas& atlas, const std::vector<AtlasPart>& parts) {
  Canvas page(atlas.width, atlas.height);
  for (size_t i = 0; i < parts.size() && i < atlas.regions.size(); ++i) {
    page.paste(parts[i].picture, atlas.regions[i].x, atlas.regions[i].y);
  }
  return page;
}

std::string atlas_text(std::string_view page_name, const PackedAtlas& atlas) {
  std::string text;
  text += page_name;
  text += "\nsize: " + std::to_string(atlas.width) + "," + std::to_string(atlas.height) + "\n";
  text += "filter: Linear,Linear\n";
  for (const AtlasRegion& r : atlas.regions) {
    text += r.name + "\n";
    text += "bounds: " + std::to_string(r.x) + "," + std::to_string(r.y) + "," +
            std::to_string(r.width) + "," + std::to_string(r.height) + "\n";
  }
  return text;
}

}  // namespace wk::assetgen
