/*
 * Draws the pictures of a gift box with cairo and builds the two skeletons, back and front, that
 * enclose the toy. The list from pictures() ties them together: gift_box_parts paints each entry
 * for the atlas, and gift_box_skeleton places the same entries as regions under the same names.
 * Drawing is done in screen units, which Local turns into skeleton units. Both halves have the
 * same five tracks with the same lengths and must play in step, because during the opening the lid
 * passes from the back half to the front half at the midpoint.
 */
#include "content/packaging_box.h"

#include <array>
#include <cmath>
#include <numbers>

#include "house_style.h"
#include "palette.h"
#include "shapes.h"

namespace wk::assetgen {

namespace {

constexpr float k_pi = std::numbers::pi_v<float>;

// The box in screen units on the packaging screen: x from the box's centre, y down the screen.
constexpr float k_wall_half = 90;
constexpr float k_wall_top = game::pack_box_wall_top_y;
constexpr float k_lid_bottom = k_wall_top + 6;  // the lid's rim comes down over the wall's top
constexpr float k_lid_face_top = 232;
// The open box's back edge, seen from a little above.
constexpr float k_opening_back = k_wall_top - 16;
constexpr float k_ribbon_half = 12;
constexpr float k_bow_y = k_box_lid_top_y + 2;
// The lid lifted off and hovering above the box, and the line where it turns edge-on while it
// passes over the toy (above the tallest toy's head).
constexpr float k_hover_lift = 117;
constexpr float k_flip_y = 192;
constexpr float k_open_lid_tilt = 4;  // degrees: the open lid leans back a little
constexpr int k_margin = 4;           // clear texels round every part

// The name picks the drawing routine and also becomes the atlas part, slot and region name. The
// box sets the canvas size, so a drawing that outgrows it needs a larger box here or it is cut
// off.
struct Picture {
  std::string name;
  Rect box;  // in screen units
};

Color named(int r, int g, int b) {
  return Color::from_rgb8(r, g, b);
}

// Fills the area with marks that may start or end outside it, so the caller must have clipped to
// the face.
void draw_pattern(cairo_t* cr, const GiftBoxLook& look, Rect area) {
  set_source(cr, look.pattern_colour);
  switch (look.pattern) {
    case BoxPattern::plain:
      break;
    case BoxPattern::dots:
      for (float y = area.y + 12; y < area.y + area.h; y += 24) {
        // Every second row moves half a step sideways. Rows lie at 12, 36 and 60 below the top,
        // which divide to 0.5, 1.5 and 2.5 and truncate to 0, 1 and 2; starting half a step in
        // keeps rounding from tipping a row into the wrong group.
        const float shift = static_cast<int>((y - area.y) / 24) % 2 ? 12 : 0;
        for (float x = area.x + 8 + shift; x < area.x + area.w; x += 24) {
          // The fill after each dot empties the path, so the next arc isn't joined to this one by
          // a line.
          cairo_arc(cr, x, y, 4.5, 0, 2 * k_pi);
          cairo_fill(cr);
        }
      }
      break;
    case BoxPattern::stars:
      for (float y = area.y + 16; y < area.y + area.h; y += 34) {
        const float shift = static_cast<int>((y - area.y) / 34) % 2 ? 20 : 0;
        for (float x = area.x + 14 + shift; x < area.x + area.w; x += 40) {
          const auto star = star_corners({x, y}, 8, 4, 5);
          path_rounded_polygon(cr, star, 1.5f);
          cairo_fill(cr);
        }
      }
      break;
    case BoxPattern::stripes:
      // Stripes are 15 wide with gaps of 15 and lean right by half the area's height. The first
      // ones start left of the area because their tops lean into it: for a height of 100, a stripe
      // with its foot 40 left of the edge has its top 10 inside.
      for (float x = area.x - area.h; x < area.x + area.w; x += 30) {
        cairo_move_to(cr, x, area.y + area.h);
        cairo_line_to(cr, x + 15, area.y + area.h);
        cairo_line_to(cr, x + 15 + area.h * 0.5f, area.y);
        cairo_line_to(cr, x + area.h * 0.5f, area.y);
        cairo_close_path(cr);
        cairo_fill(cr);
      }
      break;
  }
}

// A face of the box: lit fill, pattern, outline.
void draw_box_face(cairo_t* cr, const PathBuilder& path, const GiftBoxLook& look, Color base) {
  // The base colour is passed apart from the look so that wall and lid can differ in shade while
  // sharing the pattern.
  draw_shape(cr, path, base, Outline::prop,
             [&](cairo_t* c, Rect area) { draw_pattern(c, look, area); });
}

// The far edge is 7 shorter on each side to suggest depth. The near edge runs 2 units below the
// start of the front face, which is drawn afterwards and covers the seam.
void lid_top_path(cairo_t* c) {
  const std::array<Vec2, 4> top{{{-k_box_half_width + 7, k_box_lid_top_y},
                                 {k_box_half_width - 7, k_box_lid_top_y},
                                 {k_box_half_width, k_lid_face_top + 2},
                                 {-k_box_half_width, k_lid_face_top + 2}}};
  path_rounded_polygon(c, top, 6);
}

// The top goes first so the front face overlaps it. The top stays plain even when the box has a
// pattern.
void draw_lid(cairo_t* cr, const GiftBoxLook& look) {
  lid_top_path(cr);
  fill_lit(cr, lighter(look.body, 0.1f));
  stroke_outline(cr, Outline::prop);
  draw_box_face(
      cr,
      [](cairo_t* c) {
        path_rounded_rect(c,
                          {-k_box_half_width, k_lid_face_top, 2 * k_box_half_width,
                           k_lid_bottom - k_lid_face_top},
                          12);
      },
      look, look.body);
  draw_highlight(cr, {-k_box_half_width * 0.55f, k_lid_face_top + 14}, {26, 6});
}

void draw_wall(cairo_t* cr, const GiftBoxLook& look) {
  // The shadow is drawn before the wall so it lies underneath. It is wider than the wall, which is
  // why the wall's picture leaves 8 units on each side.
  draw_contact_shadow(cr, {0, k_box_bottom_y - 1}, {k_wall_half + 6, 6});
  draw_box_face(
      cr,
      [](cairo_t* c) {
        path_rounded_rect(
            c, {-k_wall_half, k_wall_top, 2 * k_wall_half, k_box_bottom_y - k_wall_top - 3}, 12);
      },
      look, darker(look.body, 0.04f));
}

// Shared by the wall and the lid's front face; top and bottom are screen heights, so top is the
// smaller number.
void draw_ribbon_band(cairo_t* cr, const GiftBoxLook& look, float top, float bottom) {
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_rounded_rect(c, {-k_ribbon_half, top, 2 * k_ribbon_half, bottom - top}, 4);
      },
      look.ribbon, Outline::detail);
  // A soft crease down the ribbon's middle.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.08);
  cairo_rectangle(cr, 1, top + 2, 3, bottom - top - 4);
  cairo_fill(cr);
}

// The lid's ribbon is a picture of its own because the lid is also shown untied, while it hovers
// and drops.
void draw_ribbon_lid(cairo_t* cr, const GiftBoxLook& look) {
  // Over the top face the ribbon narrows as it runs away from us.
  draw_shape(
      cr,
      [](cairo_t* c) {
        const std::array<Vec2, 4> band{{{-k_ribbon_half + 3, k_box_lid_top_y},
                                        {k_ribbon_half - 3, k_box_lid_top_y},
                                        {k_ribbon_half, k_lid_face_top + 2},
                                        {-k_ribbon_half, k_lid_face_top + 2}}};
        // This strip ends 2 units below the face's top edge, under the band drawn next, so no gap
        // shows at the fold.
        path_rounded_polygon(c, band, 2);
      },
      lighter(look.ribbon, 0.08f), Outline::detail);
  draw_ribbon_band(cr, look, k_lid_face_top, k_lid_bottom);
}

// Draws the two sides as mirror images through `side`, each as tail, loop and hole. The knot comes
// last because it has to cover the inner ends of both loops and tails.
void draw_bow(cairo_t* cr, const GiftBoxLook& look) {
  const float y = k_bow_y - 10;
  for (float side : {-1.0f, 1.0f}) {
    // A tail hanging from the knot.
    draw_shape(
        cr,
        [&](cairo_t* c) {
          const std::array<Vec2, 4> tail{
              {{side * 3, y + 2}, {side * 13, y + 4}, {side * 20, y + 16}, {side * 9, y + 14}}};
          path_rounded_polygon(c, tail, 3);
        },
        darker(look.ribbon, 0.06f), Outline::detail);
    // A loop.
    draw_shape(
        cr,
        [&](cairo_t* c) {
          // Cairo keeps the path through a restore, so the ellipse stays tilted while the fill and
          // outline that follow work in the untilted axes.
          cairo_save(c);
          cairo_translate(c, side * 23, y - 9);
          cairo_rotate(c, side * -0.45);
          path_ellipse(c, {0, 0}, {23, 13});
          cairo_restore(c);
        },
        look.ribbon, Outline::detail);
    // The loop's hole.
    cairo_save(cr);
    // The same tilt as the loop, with the centre 1 unit further out, keeps the hole lying along
    // it.
    cairo_translate(cr, side * 24, y - 9.5);
    cairo_rotate(cr, side * -0.45);
    path_ellipse(cr, {0, 0}, {11, 5});
    cairo_restore(cr);
    set_source(cr, darker(look.ribbon, 0.3f));
    cairo_fill(cr);
  }
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, {0, y - 3}, {10, 9});
      },
      lighter(look.ribbon, 0.05f), Outline::detail);
  draw_highlight(cr, {-3, y - 6}, {4, 3});
}

void draw_inside(cairo_t* cr, const GiftBoxLook& look) {
  // The open top seen from a little above: the back wall's top edge, the dark inside below it.
  const std::array<Vec2, 4> opening{{{-k_wall_half + 6, k_opening_back},
                                     {k_wall_half - 6, k_opening_back},
                                     {k_wall_half, k_wall_top + 8},
                                     {-k_wall_half, k_wall_top + 8}}};
  // The opening reaches 8 units below the wall's top edge, so the front half's wall hides its
  // lower border.
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_polygon(c, opening, 6); }, darker(look.body, 0.35f),
      Outline::prop);
  // The shade is painted without a shape of its own, so the opening serves as the clip; the
  // restore below lifts that clip again. The shade goes from clear at the back edge to 0.45 at the
  // front.
  cairo_save(cr);
  path_rounded_polygon(cr, opening, 6);
  cairo_clip(cr);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, k_opening_back, 0, k_wall_top + 8);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.15, 0.08, 0.05, 0.0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.15, 0.08, 0.05, 0.45);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  // Cairo holds its own reference to a pattern set as source, so this one is released here to
  // avoid a leak.
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
}

void draw_open_lid(cairo_t* cr, const GiftBoxLook& look) {
  // The lid seen from inside: its rim all round, the darker underside within.
  const Rect outer{-k_box_half_width + 2, k_box_lid_top_y - 2, 2 * k_box_half_width - 4,
                   k_opening_back - k_box_lid_top_y + 2};
  // The outer shape ends exactly at the opening's back edge, the line the lid turns on.
  draw_box_face(
      cr, [&](cairo_t* c) { path_rounded_rect(c, outer, 12); }, look, look.body);
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_rounded_rect(c, {outer.x + 12, outer.y + 10, outer.w - 24, outer.h - 20}, 8);
      },
      darker(look.body, 0.3f), Outline::detail);
}

// The order of the entries matters: gift_box_skeleton picks them by index, so inserting or moving
// one means changing the place() calls. The small additions round each box leave room for
// outlines.
std::vector<Picture> pictures(BoxHalf half) {
  const float w = k_box_half_width + 2;
  if (half == BoxHalf::back) {
    return {{"inside",
             {-k_wall_half - 2, k_opening_back - 2, 2 * k_wall_half + 4,
              k_wall_top + 8 - k_opening_back + 4}},
            {"lid_open", {-w, k_box_lid_top_y - 4, 2 * w, k_opening_back - k_box_lid_top_y + 6}}};
  }
  return {
      {"wall",
       {-k_wall_half - 8, k_wall_top - 2, 2 * k_wall_half + 16, k_box_bottom_y - k_wall_top + 6}},
      {"ribbon_wall",
       {-k_ribbon_half - 2, k_wall_top - 2, 2 * k_ribbon_half + 4, k_box_bottom_y - k_wall_top}},
      {"lid", {-w, k_box_lid_top_y - 2, 2 * w, k_lid_bottom - k_box_lid_top_y + 4}},
      {"ribbon_lid",
       {-k_ribbon_half - 2, k_box_lid_top_y - 2, 2 * k_ribbon_half + 4,
        k_lid_bottom - k_box_lid_top_y + 4}},
      {"bow", {-54, k_bow_y - 44, 108, 58}}};
}

Canvas draw_picture(const GiftBoxLook& look, const Picture& p) {
  // The bow's 108 by 58 box, for instance, gives a 116 by 66 canvas, and the shift puts the box's
  // corner at (4, 4). Drawing code can therefore keep using screen units without knowing about the
  // canvas.
  Canvas canvas(static_cast<int>(std::ceil(p.box.w)) + 2 * k_margin,
                static_cast<int>(std::ceil(p.box.h)) + 2 * k_margin);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, k_margin - p.box.x, k_margin - p.box.y);
  if (p.name == "wall") draw_wall(cr, look);
  if (p.name == "ribbon_wall") draw_ribbon_band(cr, look, k_wall_top + 4, k_box_bottom_y - 4);
  if (p.name == "lid") draw_lid(cr, look);
  if (p.name == "ribbon_lid") draw_ribbon_lid(cr, look);
  if (p.name == "bow") draw_bow(cr, look);
  if (p.name == "inside") draw_inside(cr, look);
  if (p.name == "lid_open") draw_open_lid(cr, look);
  return canvas;
}

// Screen units to the skeleton's: scaled down by the placed scale, y up, origin at the spot.
struct Local {
  // Held by reference, so the look must outlive this object.
  const GiftBoxLook& look;
  float s() const { return look.placed_scale; }
  // With a scale of 0.5 and the table at 500, the screen point (10, 480) becomes (20, 40): 20
  // units above the table, doubled because the game draws the skeleton at half size. The scale
  // must not be 0.
  Vec2 at(float x, float screen_y) const { return {x / s(), (look.table_y - screen_y) / s()}; }
  // Converts a distance rather than a position, so table_y plays no part; a positive value moves
  // up.
  float up(float screen_units) const { return screen_units / s(); }
};

// `at` is the offset from the parent bone, so callers subtract the parent's position first.
BoneModel bone(std::string name, std::string parent, Vec2 at) {
  BoneModel b;
  b.name = std::move(name);
  b.parent = std::move(parent);
  b.x = at.x;
  b.y = at.y;
  return b;
}

AnimationModel track(std::string_view name) {
  AnimationModel a;
  a.name = std::string(name);
  return a;
}

// A key with an empty name hides the slot from that time on.
SlotTimelines shown(std::string slot, std::vector<AttachmentKey> keys) {
  SlotTimelines t;
  t.slot = std::move(slot);
  t.attachment = std::move(keys);
  return t;
}

BoneTimelines bone_keys(std::string bone) {
  BoneTimelines t;
  t.bone = std::move(bone);
  return t;
}

}  // namespace

// Names are compared exactly. A look without a pattern here keeps the one GiftBoxLook starts with.
GiftBoxLook gift_box_look(const game::GiftBoxSpec& box) {
  GiftBoxLook look;
  look.table_y = box.table_y;
  look.placed_scale = box.placed_scale;
  const std::string_view n = box.name;
  const Color white = named(0xFF, 0xFB, 0xF2);
  if (n == "blue") {
    look.body = named(0x6C, 0xB8, 0xE8), look.ribbon = white;
  } else if (n == "green") {
    look.body = named(0x7C, 0xC4, 0x5C), look.ribbon = palette::accent_yellow;
    // The dots are slightly see-through, so a little of the body colour tints them.
    look.pattern = BoxPattern::dots, look.pattern_colour = Color{1, 1, 1, 0.85f};
  } else if (n == "orandge") {
    look.body = named(0xF5, 0x9A, 0x3C), look.ribbon = palette::accent_red;
  } else if (n == "purple") {
    look.body = named(0x9B, 0x6C, 0xC9), look.ribbon = named(0xF6, 0x8E, 0xB8);
    look.pattern = BoxPattern::stars, look.pattern_colour = named(0xF7, 0xD0, 0x5A);
  } else if (n == "striped") {
    look.body = named(0xFF, 0xF6, 0xEC), look.ribbon = palette::accent_green;
    look.pattern = BoxPattern::stripes, look.pattern_colour = named(0xE2, 0x57, 0x4C);
  } else if (n == "white") {
    look.body = named(0xF7, 0xF3, 0xEA), look.ribbon = palette::accent_blue;
  } else if (n == "yellow") {
    look.body = named(0xF7, 0xCF, 0x4A), look.ribbon = named(0xF2, 0x8A, 0x2E);
  } else {
    // Any name not listed above also ends up here, so an unknown box still gets a complete look.
    look.body = palette::accent_red, look.ribbon = white;
  }
  return look;
}

// The skeleton must be built with the same look and half, or its regions won't match these names
// and sizes.
std::vector<AtlasPart> gift_box_parts(const GiftBoxLook& look, BoxHalf half) {
  std::vector<AtlasPart> parts;
  for (const Picture& p : pictures(half)) parts.push_back({p.name, draw_picture(look, p)});
  return parts;
}

SkeletonModel gift_box_skeleton(const GiftBoxLook& look, BoxHalf half) {
  const Local L{look};
  SkeletonModel s;
  // These are pivots measured from the skeleton's origin. Bones store offsets from their parent,
  // hence the subtractions below.
  const Vec2 box_at = L.at(0, k_box_bottom_y);
  const Vec2 lid_at = L.at(0, k_lid_bottom);
  const Vec2 bow_at = L.at(0, k_bow_y);
  const Vec2 hinge_at = L.at(0, k_opening_back);
  s.bones.push_back(bone("root", "", {0, 0}));
  s.bones.push_back(bone("box", "root", box_at));
  s.bones.push_back(bone("lid", "box", lid_at - box_at));
  // The back has no bow bone, so the lid is its last bone; the back's branch relies on that.
  if (half == BoxHalf::front) s.bones.push_back(bone("bow", "lid", bow_at - lid_at));

  // Adds a slot and its region for one picture. Slots are drawn in the order of these calls, back
  // to front. `bone_world` must be the bone's setup position from the origin, because the region
  // is stored relative to it.
  auto place = [&](const Picture& p, const std::string& bone_name, Vec2 bone_world,
                   bool shown_in_setup, float rotation = 0) {
    s.slots.push_back({p.name, bone_name, shown_in_setup ? p.name : "", k_white});
    RegionModel r;
    r.slot = p.name;
    r.name = p.name;
    const Vec2 centre = L.at(p.box.x + p.box.w / 2, p.box.y + p.box.h / 2);
    // The bow's picture has its centre 15 screen units above the bow's pivot, so at a scale of 0.5
    // the region sits 30 units above its bone.
    r.x = centre.x - bone_world.x;
    r.y = centre.y - bone_world.y;
    r.rotation = rotation;
    // Undoes the placed scale, so one picture texel ends up as one screen unit.
    r.scale_x = r.scale_y = 1 / L.s();
    s.regions.push_back(r);
  };
  const auto pics = pictures(half);
  const float idle = game::box_idle_seconds, open = game::box_open_seconds,
              close = game::box_close_seconds;
  const Curve ease = Curve::ease_in_out(), out = Curve::ease_out(), lin = Curve::linear();

  if (half == BoxHalf::back) {
    // The setup pose is the open box on the table.
    // The open lid stands on the box's back edge, behind the inside: its bone sits at the hinge.
    s.bones.back().x = (hinge_at - box_at).x;
    s.bones.back().y = (hinge_at - box_at).y;
    // The lid is placed before the inside, although listed after it, so that it is drawn behind.
    place(pics[1], "lid", hinge_at, true);
    place(pics[0], "box", box_at, true);

    AnimationModel idle_tray = track(game::box_idle_tray);  // closed: nothing of the back shows
    idle_tray.slots = {shown("inside", {{0, ""}}), shown("lid_open", {{0, ""}})};
    // These keys change nothing; they give the track a key at its full length, where the slot keys
    // alone would end at 0.
    BoneTimelines still = bone_keys("box");
    still.scale = {{0, 1, 1, lin}, {idle, 1, 1, lin}};
    idle_tray.bones = {still};

    AnimationModel idle_table = track(game::box_idle_table);
    idle_table.slots = {shown("inside", {{0, "inside"}}), shown("lid_open", {{0, "lid_open"}})};
    BoneTimelines sway = bone_keys("lid");
    sway.rotate = {{0, k_open_lid_tilt, ease},
                   {idle / 2, k_open_lid_tilt + 2, ease},
                   {idle, k_open_lid_tilt, lin}};
    idle_table.bones = {sway};

    // The lid rises and turns edge-on over the toy; there the front takes it over.
    AnimationModel lift = track(game::box_open);
    // The lid disappears halfway, at the moment the front's lid slot is switched on. Both times
    // must change together, or there are two lids or none.
    lift.slots = {shown("inside", {{0, "inside"}}),
                  shown("lid_open", {{0, "lid_open"}, {open / 2, ""}})};
    BoneTimelines rise = bone_keys("lid");
    // The tilt is gone by the midpoint, because the front's lid takes over untilted.
    rise.rotate = {{0, k_open_lid_tilt, ease}, {open / 2, 0, lin}, {open, 0, lin}};
    rise.translate = {{0, 0, 0, ease},
                      {open / 2, 0, L.up(k_opening_back - k_flip_y), lin},
                      {open, 0, L.up(k_opening_back - k_flip_y), lin}};
    // Squashed to a twentieth of its height, the lid looks edge-on, and the swap of pictures
    // passes unnoticed. The front starts from the same 0.05.
    rise.scale = {{0, 1, 1, ease}, {open / 2, 1, 0.05f, lin}, {open, 1, 0.05f, lin}};
    lift.bones = {rise};

    AnimationModel hold = track(game::box_idle_open);
    hold.slots = {shown("inside", {{0, "inside"}}), shown("lid_open", {{0, ""}})};
    BoneTimelines hold_still = bone_keys("box");
    hold_still.scale = {{0, 1, 1, lin}, {idle, 1, 1, lin}};
    hold.bones = {hold_still};

    AnimationModel shut = track(game::box_close);
    // The inside goes at 0.4, when the front's lid lands and covers the opening.
    shut.slots = {shown("inside", {{0, "inside"}, {close * 0.4f, ""}}),
                  shown("lid_open", {{0, ""}})};
    BoneTimelines squash = bone_keys("box");
    // The same keys as the front's box, so the halves stay the same shape.
    squash.scale = {{0, 1, 1, lin},
                    {close * 0.4f, 1, 1, out},
                    {close * 0.48f, 1.04f, 0.95f, out},
                    {close * 0.62f, 1, 1, lin},
                    {close, 1, 1, lin}};
    shut.bones = {squash};
    s.animations = {idle_tray, idle_table, lift, hold, shut};
    return s;
  }

  // The front. Its setup pose is the finished present.
  place(pics[0], "box", box_at, true);
  place(pics[1], "box", box_at, true);
  place(pics[2], "lid", lid_at, true);
  place(pics[3], "lid", lid_at, true);
  place(pics[4], "bow", bow_at, true);
  // Every track of the front keys all five slots, so nothing stays hidden or visible from the
  // track played before.
  const auto all_shown = [](float t) {
    return std::vector<SlotTimelines>{
        shown("wall", {{t, "wall"}}), shown("ribbon_wall", {{t, "ribbon_wall"}}),
        shown("lid", {{t, "lid"}}), shown("ribbon_lid", {{t, "ribbon_lid"}}),
        shown("bow", {{t, "bow"}})};
  };

  AnimationModel idle_tray = track(game::box_idle_tray);
  idle_tray.slots = all_shown(0);
  BoneTimelines wiggle = bone_keys("bow");
  wiggle.rotate = {{0, 0, ease},
                   {idle * 0.25f, 5, ease},
                   {idle * 0.5f, 0, ease},
                   {idle * 0.75f, -5, ease},
                   {idle, 0, lin}};
  idle_tray.bones = {wiggle};

  AnimationModel idle_table = track(game::box_idle_table);  // open: only the wall in front
  idle_table.slots = {shown("wall", {{0, "wall"}}), shown("ribbon_wall", {{0, ""}}),
                      shown("lid", {{0, ""}}), shown("ribbon_lid", {{0, ""}}),
                      shown("bow", {{0, ""}})};
  BoneTimelines stand = bone_keys("box");
  stand.scale = {{0, 1, 1, lin}, {idle, 1, 1, lin}};
  idle_table.bones = {stand};

  // The lid appears edge-on over the toy, where the back let it go, and opens out to hover.
  const float flip_lift = L.up(k_lid_bottom - k_flip_y);
  const float hover = L.up(k_hover_lift);
  AnimationModel lift = track(game::box_open);
  lift.slots = {shown("wall", {{0, "wall"}}), shown("ribbon_wall", {{0, ""}}),
                shown("lid", {{0, ""}, {open / 2, "lid"}}), shown("ribbon_lid", {{0, ""}}),
                shown("bow", {{0, ""}})};
  BoneTimelines up = bone_keys("lid");
  // Until the midpoint the hidden lid waits at the meeting height; then it moves to the hover
  // height while its scale opens from 0.05 to 1.
  up.translate = {{0, 0, flip_lift, lin}, {open / 2, 0, flip_lift, out}, {open, 0, hover, lin}};
  up.scale = {{0, 1, 0.05f, lin}, {open / 2, 1, 0.05f, out}, {open, 1, 1, lin}};
  lift.bones = {up};

  AnimationModel hold = track(game::box_idle_open);
  hold.slots = {shown("wall", {{0, "wall"}}), shown("ribbon_wall", {{0, ""}}),
                shown("lid", {{0, "lid"}}), shown("ribbon_lid", {{0, ""}}),
                shown("bow", {{0, ""}})};
  BoneTimelines bob = bone_keys("lid");
  // Starts and ends at the hover height, which is where the opening stops and the closing begins,
  // so the three tracks join without a jump.
  bob.translate = {
      {0, 0, hover, ease}, {idle / 2, 0, hover + L.up(5), ease}, {idle, 0, hover, lin}};
  hold.bones = {bob};

  // The lid drops on, the box gives a little squash, the ribbon is tied and the bow pops.
  AnimationModel shut = track(game::box_close);
  // Ribbon and bow appear at 0.45, between the landing at 0.4 and the deepest squash at 0.48, so
  // the movement masks their arrival.
  shut.slots = {
      shown("wall", {{0, "wall"}}), shown("ribbon_wall", {{0, ""}, {close * 0.45f, "ribbon_wall"}}),
      shown("lid", {{0, "lid"}}), shown("ribbon_lid", {{0, ""}, {close * 0.45f, "ribbon_lid"}}),
      shown("bow", {{0, ""}, {close * 0.45f, "bow"}})};
  BoneTimelines drop = bone_keys("lid");
  // The curve starts flat and ends steep, so the lid gathers speed like something falling and
  // stops dead at 0.4.
  drop.translate = {{0, 0, hover, Curve::bezier(0.5f, 0, 0.9f, 0.6f)},
                    {close * 0.4f, 0, 0, lin},
                    {close, 0, 0, lin}};
  // The lid hangs on the box bone, so the two squashes multiply: at 0.48 its height is 0.9 * 0.95
  // = 0.855 of normal.
  drop.scale = {{0, 1, 1, lin},
                {close * 0.4f, 1, 1, out},
                {close * 0.48f, 1.05f, 0.9f, out},
                {close * 0.6f, 1, 1, lin},
                {close, 1, 1, lin}};
  BoneTimelines squash = bone_keys("box");
  // The box's pivot is at its bottom, so it flattens towards the table instead of lifting off it.
  squash.scale = {{0, 1, 1, lin},
                  {close * 0.4f, 1, 1, out},
                  {close * 0.48f, 1.04f, 0.95f, out},
                  {close * 0.62f, 1, 1, lin},
                  {close, 1, 1, lin}};
  BoneTimelines pop = bone_keys("bow");
  // Kept at 0 until its slot is switched on, the bow then grows past full size to 1.25 at 0.7 and
  // settles at 0.85, after box and lid have come to rest.
  pop.scale = {{0, 0, 0, lin},
               {close * 0.45f, 0, 0, out},
               {close * 0.7f, 1.25f, 1.25f, ease},
               {close * 0.85f, 1, 1, lin},
               {close, 1, 1, lin}};
  shut.bones = {drop, squash, pop};
  s.animations = {idle_tray, idle_table, lift, hold, shut};
  return s;
}

}  // namespace wk::assetgen
