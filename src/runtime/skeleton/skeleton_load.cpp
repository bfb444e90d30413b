// Loading an export the way the game does: the JSON, the atlas beside it, its pages through the
// picture loader, then every attachment bound to its atlas region.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/log.h"
#include "runtime/skeleton/json_reader.h"
#include "runtime/skeleton/skeleton.h"

namespace wk {

namespace {

// A load stops at the first file or page that cannot be read and hands back null data with the
// reason, while an attachment without a region is only noted in the data's errors. Pages are
// stored in atlas order, so one index serves both the atlas page and its picture. Binding comes
// last because it needs the regions and the final page sizes. Releasing gives the pictures back
// and sets a flag, but leaves the rig in place.
std::string folder_of(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

// "a/b.json" becomes "a/b.atlas"; a name without that exact lower-case ending keeps its own, so
// "b.txt" becomes "b.txt.atlas".
std::string atlas_beside(std::string_view path) {
  constexpr std::string_view suffix = ".json";
  if (path.size() >= suffix.size() && path.substr(path.size() - suffix.size()) == suffix)
    return std::string(path.substr(0, path.size() - suffix.size())) + ".atlas";
  return std::string(path) + ".atlas";
}

// Premultiplied pages are turned back to straight alpha, the only kind the renderer blends.
PictureRef load_page(std::string_view path, bool pma, const Storage& storage,
                     PictureLoader& pictures) {
  if (!pma) return pictures.load(path);
  auto bytes = storage.read_data(path);
  if (!bytes) return nullptr;
  DecodeResult decoded = decode_image(*bytes);
  if (!decoded.pixels) return nullptr;
  std::vector<std::uint8_t>& rgba = decoded.pixels->rgba;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    // Zero alpha would divide by zero, and full alpha would leave the colour as it is.
    if (a == 0 || a == 255) continue;
    // Adding a / 2 rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // The cap matters when a colour exceeds its alpha, as 200 at alpha 100 would give 510 and wrap
    // in a byte.
    for (size_t c = 0; c < 3; ++c)
      rgba[i + c] = static_cast<std::uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
  }
  return pictures.from_pixels(*decoded.pixels, path);
}

void bind_attachments(SkeletonData& data) {
  // The map points into the atlas's regions, so that vector must not change while it is in use.
  // When two regions share a name, emplace keeps the first.
  std::unordered_map<std::string_view, const skel::AtlasRegion*> regions;
  for (const skel::AtlasRegion& r : data.atlas.regions) regions.emplace(r.name, &r);
  for (skel::Attachment& a : data.attachments) {
    auto found = regions.find(a.path);
    if (found == regions.end()) {
      data.errors.push_back("attachment " + a.name + ": region " + a.path + " is not in the atlas");
      // The attachment keeps its place in the vector, because skins refer to attachments by index.
      continue;
    }
    const skel::AtlasRegion& r = *found->second;
    const skel::AtlasPage& page = data.atlas.pages[r.page];
    const float ow = static_cast<float>(r.original_width > 0 ? r.original_width : r.width);
    const float oh = static_cast<float>(r.original_height > 0 ? r.original_height : r.height);
    const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
    const float ox = static_cast<float>(r.offset_x), oy = static_cast<float>(r.offset_y);
    a.page = r.page;
    a.uvs.clear();
    if (a.kind == skel::AttachmentKind::region) {
      // The attachment spans the original image; only the packed part of it is drawn.
      if (a.width == 0) a.width = ow;
      if (a.height == 0) a.height = oh;
      // With an original 100 wide, a packed part 60 wide at offset 10 and an attachment 200 wide,
      // sx is 2, left is -100 + 20 = -80 and right is -80 + 120 = 40.
      const float sx = a.width / ow, sy = a.height / oh;
      const float left = -a.width / 2 + ox * sx, bottom = -a.height / 2 + oy * sy;
      skel::place_region(a, left, bottom, left + w * sx, bottom + h * sy);
      // The offset counts from the bottom: height 100, offset 10 and packed height 60 put the top
      // edge at 30.
      const float top_y = oh - oy - h;  // the packed part's top edge, in image pixels from the top
      // The order must match the corners set by place_region: bottom-left, top-left, top-right,
      // bottom-right.
      a.uvs = {skel::region_uv(r, page, ox, top_y + h), skel::region_uv(r, page, ox, top_y),
               skel::region_uv(r, page, ox + w, top_y),
               skel::region_uv(r, page, ox + w, top_y + h)};
    } else {
      // Mesh uvs span the original image, so they are scaled by its size and not by the packed
      // size.
      for (size_t i = 0; i + 1 < a.region_uvs.size(); i += 2)
        a.uvs.push_back(skel::region_uv(r, page, a.region_uvs[i] * ow, a.region_uvs[i + 1] * oh));
    }
  }
}

}  // namespace

SkeletonLoad load_skeleton(std::string_view path, const Storage& storage, PictureLoader& pictures) {
  return load_skeleton(path, atlas_beside(path), storage, pictures);
}

SkeletonLoad load_skeleton(std::string_view path, std::string_view atlas_path,
                           const Storage& storage, PictureLoader& pictures) {
  auto json = storage.read_data(path);
  if (!json) return {nullptr, "file is missing"};
  skel::SkeletonParse parsed = skel::parse_skeleton_json(
      std::string_view(reinterpret_cast<const char*>(json->data()), json->size()));
  if (!parsed.data) return {nullptr, parsed.error};
  std::shared_ptr<SkeletonData> data = std::move(parsed.data);

  auto atlas_text = storage.read_data(atlas_path);
  if (!atlas_text) return {nullptr, "atlas " + std::string(atlas_path) + " is missing"};
  skel::AtlasParse atlas = skel::parse_atlas(
      std::string_view(reinterpret_cast<const char*>(atlas_text->data()), atlas_text->size()));
  if (!atlas.error.empty())
    return {nullptr, "atlas " + std::string(atlas_path) + ": " + atlas.error};
  data->atlas = std::move(atlas.atlas);
  // Atlas warnings join the reader's errors and do not fail the load.
  for (std::string& w : atlas.warnings) data->errors.push_back(std::move(w));

  // Page names come from the file: they must stay inside the atlas's folder.
  const std::string folder = folder_of(atlas_path);
  for (skel::AtlasPage& page : data->atlas.pages) {
    PictureRef picture;
    // A name that fails this check leaves the picture null and ends the load like an unreadable
    // page.
    if (is_safe_relative_path(page.name))
      picture = load_page(folder + page.name, page.pma, storage, pictures);
    if (!picture) {
      // Pages from earlier rounds are already in data->pages and must be given back, since the
      // data is dropped here.
      release_skeleton(*data, pictures);
      return {nullptr, "atlas page " + page.name + " could not be loaded"};
    }
    // When the atlas gives no usable size, the picture's own is filled in before binding passes
    // the page to region_uv.
    if (page.width <= 0 || page.height <= 0)
      page.width = picture->width, page.height = picture->height;
    data->pages.push_back(std::move(picture));
  }
  bind_attachments(*data);

  if (!data->skipped.empty()) {
    std::string list;
    for (const std::string& s : data->skipped) list += (list.empty() ? "" : ", ") + s;
    log(LogLevel::info, "skeleton ", path, ": read but not played: ", list);
  }
  if (!data->errors.empty()) {
    log(LogLevel::warning, "skeleton ", path, ": ", data->errors.size(),
        " damaged parts left out, first: ", data->errors.front());
  }
  return {std::move(data), {}};
}

void release_skeleton(SkeletonData& data, PictureLoader& pictures) {
  // Null entries are skipped and the vector keeps its length, so released is what tells the state.
  for (auto& page : data.pages)
    if (page) pictures.release(*page);
  data.released = true;
}

bool skeleton_released(const SkeletonData& data) {
  return data.released;
}

SkeletonInfo describe_skeleton(const SkeletonData& data) {
  SkeletonInfo info;
  info.version = data.version;
  info.bones = static_cast<int>(data.bones.size());
  info.slots = static_cast<int>(data.slots.size());
  for (const skel::Skin& s : data.skins) info.skins.push_back(s.name);
  for (const skel::Animation& a : data.animations) info.animations.emplace_back(a.name, a.duration);
  info.skipped = data.skipped;
  info.errors = data.errors;
  return info;
}

}  // namespace wk
