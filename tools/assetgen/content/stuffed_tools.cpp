#include "content/stuffed_tools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "content/rig.h"
#include "game/workshop/stuffed/pattern_table.h"
#include "game/workshop/stuffed/sewing_table.h"
#include "house_style.h"
#include "palette.h"
#include "picture_files.h"
#include "shapes.h"
#include "skeleton_files.h"

namespace wk::assetgen {

namespace {

constexpr Color k_steel = Color::from_rgb8(0xC8, 0xD0, 0xD8);
constexpr Color k_steel_dark = Color::from_rgb8(0x8E, 0x98, 0xA3);
constexpr Color k_machine = Color::from_rgb8(0x63, 0xBB, 0xB2);  // a friendly mint
constexpr Color k_machine_trim = Color::from_rgb8(0xF2, 0xC6, 0x5A);
constexpr Color k_bed = Color::from_rgb8(0xF3, 0xEA, 0xD8);
constexpr Color k_thread = Color::from_rgb8(0xF6, 0xF3, 0xEE);  // pale: the slot tint colours it
constexpr Color k_spool_wood = Color::from_rgb8(0xE0, 0xB8, 0x86);

// A picture drawn in the skeleton's own screen-oriented offsets (x right, y down, origin at the
// skeleton's origin) over `box`, and placed on `bone` (whose origin is at `bone_at`, same
// offsets) where it was drawn.
struct Drawn {
  std::string name;
  std::string bone;
  Vec2 bone_at;
  Rect box;
  std::function<void(cairo_t*)> draw;
};

Canvas draw_part(const Drawn& d) {
  Canvas canvas(static_cast<int>(std::ceil(d.box.w)), static_cast<int>(std::ceil(d.box.h)));
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, -d.box.x, -d.box.y);
  d.draw(cr);
  return canvas;
}

void add_drawn(SkeletonModel& s, std::vector<AtlasPart>* parts, const Drawn& d,
               std::string slot = {}) {
  // The export's y points up: offsets below the origin are negative there.
  const Vec2 centre{d.box.x + std::ceil(d.box.w) / 2, d.box.y + std::ceil(d.box.h) / 2};
  add_part(s, d.bone, d.name, {centre.x - d.bone_at.x, -(centre.y - d.bone_at.y)}, 0,
           std::move(slot));
  if (parts != nullptr) parts->push_back({d.name, draw_part(d)});
}

void add_bone_at(SkeletonModel& s, std::string name, std::string parent, Vec2 offset,
                 Vec2 parent_at) {
  add_bone(s, std::move(name), std::move(parent),
           {offset.x - parent_at.x, -(offset.y - parent_at.y)});
}

// ---- scissors --------------------------------------------------------------------------------

constexpr float k_blade_reach = 62;   // pivot to tip, up
constexpr float k_handle_reach = 58;  // pivot to the bottom of the rings
constexpr float k_snip_open = 16;     // degrees each half turns when open

// One half: a blade on side `side` (-1 left of the middle, 1 right) and its handle, which
// crosses over the pivot to the other side.
void path_blade(cairo_t* cr, float side) {
  const std::array<Vec2, 5> corners{{{side * 1.0f, 4},
                                     {side * 1.0f, -k_blade_reach + 6},
                                     {side * -2.0f, -k_blade_reach},
                                     {side * -8.0f, -30},
                                     {side * -7.0f, 5}}};
  path_rounded_polygon(cr, corners, 4);
}

void draw_blade(cairo_t* cr, float side) {
  draw_shape(
      cr, [side](cairo_t* c) { path_blade(c, side); }, k_steel, Outline::prop);
  // The ground edge catches the light.
  cairo_move_to(cr, side * -0.5, 0);
  cairo_line_to(cr, side * -0.5, -k_blade_reach + 10);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void draw_handle(cairo_t* cr, float side, Color colour) {
  // The shank from the pivot to the ring, then the ring itself with its finger hole.
  const Vec2 ring{side * 15, k_handle_reach - 14};
  draw_shape(
      cr,
      [side](cairo_t* c) {
        const std::array<Vec2, 4> shank{
            {{side * -4.0f, -2}, {side * 5.0f, -2}, {side * 16.0f, 34}, {side * 6.0f, 34}}};
        path_rounded_polygon(c, shank, 3);
      },
      colour, Outline::prop);
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  draw_shape(
      cr,
      [ring](cairo_t* c) {
        path_ellipse(c, ring, {15, 13});
        path_ellipse(c, ring + Vec2{0, 1}, {8, 6.5f});
      },
      colour, Outline::prop);
  cairo_restore(cr);
  draw_highlight(cr, ring + Vec2{-6, -8}, {5, 2.5f});
}

// ---- sewing machine --------------------------------------------------------------------------

// Offsets from the machine's origin (its place on the screen), y down.
constexpr Vec2 needle_tip() {
  return game::sewing_needle - game::sewing_machine_position;
}
constexpr Vec2 k_wheel_at{84, -84};
constexpr float k_wheel_radius = 30;
constexpr Vec2 k_spool_at{14, -132};
constexpr float k_needle_bar_top = -8;  // where the bar leaves the head
constexpr float k_needle_stroke = 14;   // how far the needle rises while running

void path_machine_body(cairo_t* cr) {
  const Vec2 n = needle_tip();
  // Arm from the head over the bed to the pillar, the pillar down to the foot.
  const std::array<Vec2, 9> outline{{{n.x - 28, -118},
                                     {70, -118},
                                     {96, -100},
                                     {96, 82},
                                     {12, 82},
                                     {12, -72},
                                     {n.x + 26, -72},
                                     {n.x + 26, k_needle_bar_top},
                                     {n.x - 28, k_needle_bar_top}}};
  path_rounded_polygon(cr, outline, 10);
}

void draw_machine_body(cairo_t* cr) {
  draw_shape(cr, path_machine_body, k_machine, Outline::prop);
  const Vec2 n = needle_tip();
  // A golden stripe along the arm, a face plate on the head, a little dial on the pillar.
  cairo_move_to(cr, n.x + 30, -100);
  cairo_line_to(cr, 66, -100);
  set_source(cr, k_machine_trim);
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  draw_shape(
      cr,
      [n](cairo_t* c) {
        path_rounded_rect(c, {n.x - 20, -90, 36, 70}, 8);
      },
      lighter(k_machine, 0.25f), Outline::detail);
  draw_shape(
      cr,
      [](cairo_t* c) {
        path_ellipse(c, {54, 10}, {14, 14});
      },
      k_machine_trim, Outline::detail);
  cairo_move_to(cr, 54, 10);
  cairo_line_to(cr, 60, 2);
  set_source(cr, palette::outline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  draw_highlight(cr, {n.x + 40, -110}, {40, 4});
  // The presser foot, held still beside the needle on its own bar.
  draw_shape(
      cr,
      [n](cairo_t* c) {
        path_rounded_rect(c, {n.x - 13, k_needle_bar_top - 4, 5, 34}, 2);
      },
      k_steel_dark, Outline::detail);
  draw_shape(
      cr,
      [n](cairo_t* c) {
        path_rounded_rect(c, {n.x - 20, n.y - 8, 16, 6}, 2.5f);
      },
      k_steel, Outline::detail);
  // The spool pin on top of the arm.
  draw_shape(
      cr,
      [](cairo_t* c) {
        path_rounded_rect(c, {k_spool_at.x - 3, -150, 6, 34}, 3);
      },
      k_steel, Outline::detail);
}

void draw_wheel(cairo_t* cr) {
  const Vec2 c = k_wheel_at;
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  draw_shape(
      cr,
      [c](cairo_t* g) {
        path_ellipse(g, c, {k_wheel_radius, k_wheel_radius});
        path_ellipse(g, c, {k_wheel_radius - 8, k_wheel_radius - 8});
      },
      k_machine_trim, Outline::prop);
  cairo_restore(cr);
  // Three spokes and a hub, so the turning shows.
  for (int i = 0; i < 3; ++i) {
    const double a = i * 2.0943951 + 0.3;
    cairo_move_to(cr, c.x, c.y);
    cairo_line_to(cr, c.x + (k_wheel_radius - 6) * std::cos(a),
                  c.y + (k_wheel_radius - 6) * std::sin(a));
  }
  set_source(cr, darker(k_machine_trim, 0.2f));
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  draw_shape(
      cr,
      [c](cairo_t* g) {
        path_ellipse(g, c, {7, 7});
      },
      k_steel, Outline::detail);
  draw_highlight(cr, c + Vec2{-10, -14}, {8, 4});
}

void draw_needle_bar(cairo_t* cr) {
  const Vec2 n = needle_tip();
  draw_shape(
      cr,
      [n](cairo_t* c) {
        path_rounded_rect(c, {n.x - 4, k_needle_bar_top - 6, 8, 26}, 3);
      },
      k_steel, Outline::detail);
  // The needle itself, thin and steel, ending in a round point at the tip.
  cairo_move_to(cr, n.x, k_needle_bar_top + 18);
  cairo_line_to(cr, n.x, n.y - 1);
  set_source(cr, k_steel_dark);
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void thread_line(cairo_t* cr, std::initializer_list<Vec2> points, double width) {
  bool first = true;
  for (Vec2 p : points) {
    if (first)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  stroke_outlined(cr, width, k_thread, 1.6);
}

void draw_spool(cairo_t* cr) {
  const Vec2 c = k_spool_at;
  draw_shape(
      cr,
      [c](cairo_t* g) {
        path_rounded_rect(g, {c.x - 14, c.y - 14, 28, 5}, 2);
      },
      k_spool_wood, Outline::detail);
  draw_shape(
      cr,
      [c](cairo_t* g) {
        path_rounded_rect(g, {c.x - 14, c.y + 9, 28, 5}, 2);
      },
      k_spool_wood, Outline::detail);
}

void draw_spool_thread(cairo_t* cr) {
  const Vec2 c = k_spool_at;
  draw_shape(
      cr,
      [c](cairo_t* g) {
        path_rounded_rect(g, {c.x - 11, c.y - 10, 22, 20}, 3);
      },
      k_thread, Outline::detail);
  for (int i = 0; i < 4; ++i) {
    const float y = c.y - 6 + 4.0f * static_cast<float>(i);
    cairo_move_to(cr, c.x - 9, y);
    cairo_line_to(cr, c.x + 9, y + 1.5);
  }
  set_source(cr, darker(k_thread, 0.18f));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

std::vector<AtlasPart> scissors_parts() {
  std::vector<AtlasPart> parts;
  for (float side : {-1.0f, 1.0f}) {
    const std::string half = side < 0 ? "a" : "b";
    const Color colour = side < 0 ? palette::accent_red : palette::accent_blue;
    parts.push_back({"blade_" + half,
                     draw_part({"", "", {}, {-12, -k_blade_reach - 4, 24, 72}, [side](cairo_t* cr) {
                                  draw_blade(cr, side);
                                }})});
    parts.push_back(
        {"handle_" + half,
         draw_part({"", "", {}, {-36, -6, 72, k_handle_reach + 10}, [side, colour](cairo_t* cr) {
                      draw_handle(cr, -side, colour);
                    }})});
  }
  parts.push_back({"screw", draw_part({"", "", {}, {-6, -6, 12, 12}, [](cairo_t* cr) {
                                         draw_shape(
                                             cr,
                                             [](cairo_t* c) {
                                               path_ellipse(c, {0, 0}, {4.5f, 4.5f});
                                             },
                                             k_steel_dark, Outline::detail);
                                       }})});
  return parts;
}

SkeletonModel scissors_skeleton() {
  SkeletonModel s;
  add_bone(s, "root", "", {0, 0});
  add_bone(s, "half_a", "root", {0, 0});
  add_bone(s, "half_b", "root", {0, 0});
  // Half b behind half a; each half is one piece of steel: a blade above the pivot and the
  // handle of the other side below it.
  const Rect blade_box{-12, -k_blade_reach - 4, 24, 72};
  const Rect handle_box{-36, -6, 72, k_handle_reach + 10};
  for (const char* half : {"b", "a"}) {
    const std::string h = half;
    add_drawn(s, nullptr, {"handle_" + h, "half_" + h, {0, 0}, handle_box, {}});
    add_drawn(s, nullptr, {"blade_" + h, "half_" + h, {0, 0}, blade_box, {}});
  }
  add_drawn(s, nullptr, {"screw", "root", {0, 0}, {-6, -6, 12, 12}, {}});

  // One snip: the blades open gently and close briskly, back where they started.
  AnimationModel snip;
  snip.name = std::string(game::scissors_track);
  for (const char* half : {"a", "b"}) {
    BoneTimelines t = timelines(std::string("half_") + half);
    // Half a's blade is on the left: it opens by turning counterclockwise.
    const float open = half[0] == 'a' ? k_snip_open : -k_snip_open;
    t.rotate = {{0, 0, Curve::ease_in_out()},
                {0.2f, open, Curve::bezier(0.5f, 0, 0.9f, 0.6f)},
                {0.35f, 0, Curve::linear()}};
    snip.bones.push_back(std::move(t));
  }
  s.animations.push_back(std::move(snip));
  return s;
}

namespace {

std::vector<Drawn> machine_pieces() {
  const Vec2 n = needle_tip();
  const Vec2 needle_bone{n.x, k_needle_bar_top};
  return {
      {"body", "root", {0, 0}, {n.x - 32, -154, 96 - (n.x - 32) + 4, 240}, draw_machine_body},
      {"thread_arm",
       "root",
       {0, 0},
       {n.x - 10, -146, 200, 150},
       [n](cairo_t* cr) {
         // From the spool over a guide on the arm, down the head to the needle bar.
         thread_line(cr,
                     {k_spool_at + Vec2{0, -10},
                      {k_spool_at.x - 22, -126},
                      {n.x + 20, -124},
                      {n.x + 4, -116},
                      {n.x + 4, k_needle_bar_top - 2}},
                     1.6);
       }},
      {"spool_thread",
       "root",
       {0, 0},
       {k_spool_at.x - 14, k_spool_at.y - 14, 28, 28},
       draw_spool_thread},
      {"spool", "root", {0, 0}, {k_spool_at.x - 16, k_spool_at.y - 16, 32, 32}, draw_spool},
      {"wheel",
       "wheel",
       k_wheel_at,
       {k_wheel_at.x - k_wheel_radius - 4, k_wheel_at.y - k_wheel_radius - 4,
        2 * k_wheel_radius + 8, 2 * k_wheel_radius + 8},
       draw_wheel},
      {"needle_bar",
       "needle",
       needle_bone,
       {n.x - 20, k_needle_bar_top - 10, 30, 56},
       draw_needle_bar},
      {"thread_needle",
       "needle",
       needle_bone,
       {n.x - 8, k_needle_bar_top - 4, 16, 42},
       [n](cairo_t* cr) {
         thread_line(cr, {{n.x + 4, k_needle_bar_top}, {n.x + 3, n.y - 14}, {n.x, n.y - 9}}, 1.4);
       }},
  };
}

// The thread parts sit on the slots the game tints.
std::string slot_for(const std::string& part) {
  if (part == "spool_thread") return std::string(game::sewing_thread_slots[0]);
  if (part == "thread_arm") return std::string(game::sewing_thread_slots[1]);
  if (part == "thread_needle") return std::string(game::sewing_thread_slots[2]);
  return part;
}

}  // namespace

std::vector<AtlasPart> sewing_machine_parts() {
  std::vector<AtlasPart> parts;
  for (const Drawn& d : machine_pieces()) parts.push_back({d.name, draw_part(d)});
  return parts;
}

SkeletonModel sewing_machine_skeleton() {
  SkeletonModel s;
  const Vec2 n = needle_tip();
  add_bone(s, "root", "", {0, 0});
  add_bone_at(s, "wheel", "root", k_wheel_at, {0, 0});
  add_bone_at(s, "needle", "root", {n.x, k_needle_bar_top}, {0, 0});
  for (const Drawn& d : machine_pieces()) add_drawn(s, nullptr, d, slot_for(d.name));
  // The needle bar is drawn behind the body so it leaves the head from inside.
  std::stable_partition(s.slots.begin(), s.slots.end(),
                        [](const SlotModel& slot) { return slot.name == "needle_bar"; });

  AnimationModel idle;
  idle.name = std::string(game::sewing_machine_idle);
  BoneTimelines rest = timelines("wheel");
  rest.rotate = {
      {0, 0, Curve::ease_in_out()}, {0.8f, -4, Curve::ease_in_out()}, {1.6f, 0, Curve::linear()}};
  idle.bones.push_back(std::move(rest));
  s.animations.push_back(std::move(idle));

  // Running: the wheel makes one turn towards the child (clockwise as seen) while the needle
  // goes up and comes down again; both end where they began, so the loop has no seam.
  constexpr float run = 0.25f;
  AnimationModel action;
  action.name = std::string(game::sewing_machine_action);
  BoneTimelines wheel = timelines("wheel");
  for (int q = 0; q <= 4; ++q)
    wheel.rotate.push_back(
        {run * static_cast<float>(q) / 4, -90.0f * static_cast<float>(q), Curve::linear()});
  BoneTimelines needle = timelines("needle");
  needle.translate = {{0, 0, 0, Curve::ease_in_out()},
                      {run / 2, 0, k_needle_stroke, Curve::ease_in_out()},
                      {run, 0, 0, Curve::linear()}};
  action.bones = {std::move(wheel), std::move(needle)};
  s.animations.push_back(std::move(action));
  return s;
}

Canvas draw_sewing_base() {
  // 620 x 300, centred at the base position: reaches from x 430 to 1050, y 195 to 495.
  constexpr int w = 620, h = 300;
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const Vec2 corner = game::sewing_base_position - Vec2{w / 2.0f, h / 2.0f};
  draw_contact_shadow(cr, {w / 2.0f + 6, h - 16.0f}, {w / 2.0f - 20, 12});
  const Rect bed{4, 4, w - 8.0f, h - 22.0f};
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, bed, 26); }, k_bed, Outline::prop);
  // The front edge of the bed, a darker band so it reads as a slab.
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_rounded_rect(c, {bed.x + 6, bed.y + bed.h - 18, bed.w - 12, 12}, 6);
      },
      darker(k_bed, 0.1f), Outline::none);
  // The steel needle plate under the needle, with the slots of the feed.
  const Vec2 needle = game::sewing_needle - corner;
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_rounded_rect(c, {needle.x - 34, needle.y - 24, 68, 48}, 8);
      },
      k_steel, Outline::detail);
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, needle.x - 18, needle.y + 12.0 * i);
    cairo_line_to(cr, needle.x - 6, needle.y + 12.0 * i);
    cairo_move_to(cr, needle.x + 6, needle.y + 12.0 * i);
    cairo_line_to(cr, needle.x + 18, needle.y + 12.0 * i);
  }
  set_source(cr, k_steel_dark);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, needle, {3, 3});
      },
      k_steel_dark, Outline::none);
  // A seam guide ruler along the front.
  for (int i = 0; i < 28; ++i) {
    const double x = 40 + 20.0 * i;
    cairo_move_to(cr, x, bed.y + bed.h - 30);
    cairo_line_to(cr, x, bed.y + bed.h - (i % 5 == 0 ? 42 : 36));
  }
  set_source(cr, darker(k_bed, 0.35f));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  return canvas;
}

std::vector<Job> stuffed_tool_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  jobs.push_back({std::string(game::scissors_path), [&build] {
                    return write_skeleton(build, game::scissors_path, scissors_skeleton(),
                                          scissors_parts());
                  }});
  jobs.push_back({std::string(game::sewing_machine_path), [&build] {
                    return write_skeleton(build, game::sewing_machine_path,
                                          sewing_machine_skeleton(), sewing_machine_parts());
                  }});
  jobs.push_back({std::string(game::sewing_base_picture), [&build] {
                    return write_picture(build, game::sewing_base_picture, draw_sewing_base());
                  }});
  return jobs;
}

}  // namespace wk::assetgen
