#include "content/pinwheel.h"

#include <array>
#include <cmath>
#include <string>

#include "house_style.h"
#include "palette.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {
constexpr float k_vane_reach = 80;  // hub to vane tip, design units
constexpr float k_margin = 4;
constexpr int k_stick_width = 16;
constexpr int k_stick_length = 190;
constexpr int k_hub_size = 30;

struct Vane {
  const char* name;
  Color color;
};
constexpr std::array<Vane, 4> k_vanes{{
    {"vane_red", palette::accent_red},
    {"vane_yellow", palette::accent_yellow},
    {"vane_blue", palette::accent_blue},
    {"vane_green", palette::accent_green},
}};

// A vane's picture: the hub corner sits at the picture's bottom left, the vane rises from it
// and sweeps to the right, like a folded paper blade.
constexpr int vane_width() {
  return static_cast<int>(k_vane_reach * 0.72f + 2 * k_margin);
}
constexpr int vane_height() {
  return static_cast<int>(k_vane_reach + 2 * k_margin);
}
constexpr Vec2 vane_hub() {
  return {k_margin, k_margin + k_vane_reach};
}

Canvas draw_vane(Color color) {
  Canvas canvas(vane_width(), vane_height());
  cairo_t* cr = canvas.cr();
  const Vec2 hub = vane_hub();
  const float r = k_vane_reach;
  const std::array<Vec2, 3> blade{{hub, {hub.x, hub.y - r}, {hub.x + r * 0.72f, hub.y - r * 0.5f}}};
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_polygon(c, blade, 9); }, color, Outline::prop);
  // The folded half catches the light: a paler triangle along the upright edge.
  const std::array<Vec2, 3> fold{
      {{hub.x + 2, hub.y - 6}, {hub.x + 2, hub.y - r + 6}, {hub.x + r * 0.3f, hub.y - r * 0.52f}}};
  cairo_save(cr);
  path_rounded_polygon(cr, fold, 5);
  const Color pale = lighter(color, 0.35f);
  cairo_set_source_rgba(cr, pale.r, pale.g, pale.b, 0.7);
  cairo_fill(cr);
  cairo_restore(cr);
  return canvas;
}

Canvas draw_stick() {
  Canvas canvas(k_stick_width, k_stick_length);
  const Rect body{1.5f, 1.5f, k_stick_width - 3.0f, k_stick_length - 3.0f};
  draw_shape(
      canvas.cr(), [&](cairo_t* c) { path_rounded_rect(c, body, 6); }, palette::natural_wood,
      Outline::prop,
      [](cairo_t* c, Rect box) { draw_wood_grain(c, box, palette::natural_wood, 5, 4); });
  return canvas;
}

Canvas draw_hub() {
  Canvas canvas(k_hub_size, k_hub_size);
  const float c = k_hub_size / 2.0f;
  const float r = c - 2.5f;
  draw_shape(
      canvas.cr(),
      [&](cairo_t* cr) {
        path_ellipse(cr, {c, c}, {r, r});
      },
      palette::wood_light, Outline::prop);
  draw_highlight(canvas.cr(), {c - r * 0.35f, c - r * 0.35f}, {r * 0.4f, r * 0.3f});
  return canvas;
}

Vec2 rotated(Vec2 v, float degrees) {
  const float a = degrees * 3.14159265f / 180.0f;
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}
}  // namespace

std::vector<AtlasPart> pinwheel_parts() {
  std::vector<AtlasPart> parts;
  parts.push_back({"stick", draw_stick()});
  for (const Vane& v : k_vanes) parts.push_back({v.name, draw_vane(v.color)});
  parts.push_back({"hub", draw_hub()});
  return parts;
}

SkeletonModel pinwheel_skeleton(const PinwheelTracks& tracks) {
  SkeletonModel s;
  BoneModel stick_bone;
  stick_bone.name = "stick";
  stick_bone.length = static_cast<float>(k_stick_length);
  BoneModel wheel_bone;
  wheel_bone.name = "wheel";
  wheel_bone.parent = "stick";
  s.bones = {stick_bone, wheel_bone};

  auto place = [&s](std::string slot, std::string bone, std::string name, Vec2 at, float rotation) {
    s.slots.push_back({slot, std::move(bone), name, k_white});
    RegionModel region;
    region.slot = std::move(slot);
    region.name = std::move(name);
    region.x = at.x;
    region.y = at.y;
    region.rotation = rotation;
    s.regions.push_back(std::move(region));
  };
  // The stick hangs from the hub downwards (the export's y points up).
  place("stick", "stick", "stick", {0, -(k_stick_length / 2.0f - 8)}, 0);
  // Each vane is turned a quarter more than the last around the hub. The picture's centre is
  // placed so its hub corner lands on the wheel bone's origin.
  const Vec2 hub = vane_hub();
  const Vec2 centre_from_hub{vane_width() / 2.0f - hub.x, hub.y - vane_height() / 2.0f};
  for (size_t i = 0; i < k_vanes.size(); ++i) {
    const float turn = -90.0f * static_cast<float>(i);
    place("vane_" + std::to_string(i), "wheel", k_vanes[i].name, rotated(centre_from_hub, turn),
          turn);
  }
  place("hub", "wheel", "hub", {0, 0}, 0);

  // Spin: one full clockwise turn, evenly. Keys every quarter turn keep each step well under
  // half a turn, so no reader can take the short way round.
  AnimationModel spin;
  spin.name = std::string(tracks.spin);
  BoneTimelines turning;
  turning.bone = "wheel";
  for (int q = 0; q <= 4; ++q) {
    turning.rotate.push_back({tracks.spin_seconds * static_cast<float>(q) / 4,
                              -90.0f * static_cast<float>(q), Curve::linear()});
  }
  spin.bones.push_back(turning);
  s.animations.push_back(spin);

  // Pop: the toy swells and hops up, then settles, while the wheel whirls one turn and slows to
  // rest at the angle the spin starts from; the hub glows warm for a moment.
  const float t = tracks.pop_seconds;
  AnimationModel pop;
  pop.name = std::string(tracks.pop);
  BoneTimelines bounce;
  bounce.bone = "stick";
  bounce.scale = {{0, 1, 1, Curve::ease_out()},
                  {t * 0.4f, 1.25f, 1.25f, Curve::ease_in_out()},
                  {t, 1, 1, Curve::linear()}};
  bounce.translate = {{0, 0, 0, Curve::ease_out()},
                      {t * 0.4f, 0, 10, Curve::ease_in_out()},
                      {t, 0, 0, Curve::linear()}};
  BoneTimelines whirl;
  whirl.bone = "wheel";
  whirl.rotate = {{0, 0, Curve::linear()},
                  {t * 0.3f, -150, Curve::ease_out()},
                  {t * 0.65f, -290, Curve::ease_out()},
                  {t, -360, Curve::linear()}};
  pop.bones = {bounce, whirl};
  SlotTimelines glow;
  glow.slot = "hub";
  glow.rgba = {{0, k_white, Curve::ease_out()},
               {t * 0.4f, Color::from_rgb8(0xFF, 0xE9, 0xA8), Curve::ease_in_out()},
               {t, k_white, Curve::linear()}};
  pop.slots = {glow};
  s.animations.push_back(pop);
  return s;
}

}  // namespace wk::assetgen
