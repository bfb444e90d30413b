// Reading the atlas text. Lines are "name" or "key: values"; a blank line ends a page, so the
// next name is a page's and later names are regions of it. Indentation carries no meaning (the
// 4.x layout drops it), which lets one reader take both layouts.
#include "runtime/skeleton/atlas.h"

#include <charconv>

namespace wk::skel {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> split_values(std::string_view s) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= s.size() && out.size() < 8) {
    size_t comma = s.find(',', start);
    if (comma == std::string_view::npos) comma = s.size();
    out.push_back(trim(s.substr(start, comma - start)));
    start = comma + 1;
  }
  return out;
}

// Sizes, positions and offsets of an atlas all lie within a page, at most 16384 pixels a side;
// numbers far outside that are refused, so the arithmetic on them can never overflow.
constexpr int k_max_atlas_number = 1 << 16;

bool parse_ints(const std::vector<std::string_view>& values, size_t count, int* out) {
  if (values.size() < count) return false;
  for (size_t i = 0; i < count; ++i) {
    std::string_view v = values[i];
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out[i]);
    if (ec != std::errc() || end != v.data() + v.size()) return false;
    if (out[i] < -k_max_atlas_number || out[i] > k_max_atlas_number) return false;
  }
  return true;
}

struct RegionFields {
  bool has_size = false;
  bool has_orig = false;
};

}  // namespace

const AtlasRegion* Atlas::find(std::string_view name) const {
  for (const AtlasRegion& r : regions)
    if (r.name == name) return &r;
  return nullptr;
}

namespace {

// The reader between lines: a blank line ends a page, so the next name is a page's, and later
// names are regions of it; a "key: values" line belongs to the page or region named last.
class AtlasReader {
 public:
  void read_line(std::string_view line) {
    ++line_number_;
    if (line.empty()) {
      finish_region();
      page_next_ = true;
      return;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      read_name(line);
      return;
    }
    if (atlas().pages.empty()) {
      warn("a property before any page");
      return;
    }
    const std::string_view key = trim(line.substr(0, colon));
    const std::vector<std::string_view> values = split_values(trim(line.substr(colon + 1)));
    if (in_region_)
      read_region_property(atlas().regions.back(), key, values);
    else
      read_page_property(atlas().pages.back(), key, values);
  }

  AtlasParse finish() {
    finish_region();
    if (atlas().pages.empty()) out_.error = "the atlas names no page";
    return std::move(out_);
  }

 private:
  Atlas& atlas() { return out_.atlas; }

  void warn(std::string_view what) {
    if (out_.warnings.size() < 20)
      out_.warnings.push_back("atlas line " + std::to_string(line_number_) + ": " +
                              std::string(what));
  }

  void finish_region() {
    if (!in_region_) return;
    AtlasRegion& r = atlas().regions.back();
    if (!fields_.has_orig) r.original_width = r.width, r.original_height = r.height;
    if (!fields_.has_size || r.width <= 0 || r.height <= 0) {
      warn("region " + r.name + " has no size; dropped");
      atlas().regions.pop_back();
    }
    in_region_ = false;
  }

  // A line without a colon: a new page after a blank line (or at the start), else a region.
  void read_name(std::string_view line) {
    finish_region();
    if (page_next_ || atlas().pages.empty()) {
      atlas().pages.push_back({std::string(line), 0, 0, false});
      page_next_ = false;
      return;
    }
    AtlasRegion r;
    r.name = std::string(line);
    r.page = static_cast<int>(atlas().pages.size()) - 1;
    atlas().regions.push_back(std::move(r));
    fields_ = {};
    in_region_ = true;
  }

  void read_page_property(AtlasPage& page, std::string_view key,
                          const std::vector<std::string_view>& values) {
    int v[2] = {0, 0};
    if (key == "size") {
      if (parse_ints(values, 2, v) && v[0] >= 0 && v[1] >= 0) {
        page.width = v[0], page.height = v[1];
      } else {
        warn("bad page size");
      }
    } else if (key == "pma") {
      page.pma = !values.empty() && values[0] == "true";
    }
    // format, filter and repeat only matter to a GPU loader that picks texture settings;
    // the renderer chooses its own.
    page_next_ = false;
  }

  void read_region_property(AtlasRegion& r, std::string_view key,
                            const std::vector<std::string_view>& values) {
    int v[4] = {0, 0, 0, 0};
    if (key == "bounds") {
      if (parse_ints(values, 4, v) && v[2] >= 0 && v[3] >= 0) {
        r.x = v[0], r.y = v[1], r.width = v[2], r.height = v[3];
        fields_.has_size = true;
      } else {
        warn("bad bounds of " + r.name);
      }
    } else if (key == "xy") {
      if (parse_ints(values, 2, v))
        r.x = v[0], r.y = v[1];
      else
        warn("bad xy of " + r.name);
    } else if (key == "size") {
      if (parse_ints(values, 2, v) && v[0] >= 0 && v[1] >= 0) {
        r.width = v[0], r.height = v[1];
        fields_.has_size = true;
      } else {
        warn("bad size of " + r.name);
      }
    } else if (key == "offsets") {
      if (parse_ints(values, 4, v) && v[2] >= 0 && v[3] >= 0) {
        r.offset_x = v[0], r.offset_y = v[1], r.original_width = v[2], r.original_height = v[3];
        fields_.has_orig = true;
      } else {
        warn("bad offsets of " + r.name);
      }
    } else if (key == "offset") {
      if (parse_ints(values, 2, v))
        r.offset_x = v[0], r.offset_y = v[1];
      else
        warn("bad offset of " + r.name);
    } else if (key == "orig") {
      if (parse_ints(values, 2, v) && v[0] >= 0 && v[1] >= 0) {
        r.original_width = v[0], r.original_height = v[1];
        fields_.has_orig = true;
      } else {
        warn("bad orig of " + r.name);
      }
    } else if (key == "rotate") {
      read_rotation(r, values);
    } else if (key == "index") {
      if (parse_ints(values, 1, v)) r.index = v[0];
    }
    // split and pad describe nine-patch borders, which skeleton attachments never use.
  }

  void read_rotation(AtlasRegion& r, const std::vector<std::string_view>& values) {
    const std::string_view value = values.empty() ? std::string_view() : values[0];
    int degrees = 0;
    if (value == "true") {
      r.degrees = 90;
    } else if (value == "false") {
      r.degrees = 0;
    } else if (parse_ints(values, 1, &degrees) && degrees % 90 == 0) {
      r.degrees = ((degrees % 360) + 360) % 360;
    } else {
      warn("unsupported rotation of " + r.name);
    }
  }

  AtlasParse out_;
  bool page_next_ = true;
  bool in_region_ = false;
  RegionFields fields_;
  int line_number_ = 0;
};

}  // namespace

AtlasParse parse_atlas(std::string_view text) {
  AtlasReader reader;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    reader.read_line(trim(text.substr(pos, end - pos)));
    pos = end + 1;
  }
  return reader.finish();
}

Vec2 region_uv(const AtlasRegion& r, const AtlasPage& page, float image_x, float image_y) {
  // Into the packed pixels, still in the image's own orientation (y down).
  const float qx = image_x - static_cast<float>(r.offset_x);
  const float qy = image_y - static_cast<float>(r.original_height - r.offset_y - r.height);
  const float w = static_cast<float>(r.width);
  const float h = static_cast<float>(r.height);
  float px = 0, py = 0;
  switch (r.degrees) {
    case 90:  // the image's right points up the page, its top points left
      px = qy, py = w - qx;
      break;
    case 180:
      px = w - qx, py = h - qy;
      break;
    case 270:
      px = h - qy, py = qx;
      break;
    default:
      px = qx, py = qy;
      break;
  }
  const float pw = page.width > 0 ? static_cast<float>(page.width) : 1.0f;
  const float ph = page.height > 0 ? static_cast<float>(page.height) : 1.0f;
  return {(static_cast<float>(r.x) + px) / pw, (static_cast<float>(r.y) + py) / ph};
}

}  // namespace wk::skel
