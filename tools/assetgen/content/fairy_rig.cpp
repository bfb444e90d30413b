// The fairy's bones, slots and tracks (her pictures are in fairy.cpp).
#include <cmath>
#include <map>
#include <string>

#include "content/fairy.h"
#include "content/rig.h"

namespace wk::assetgen {

namespace {

const Curve k_ease = Curve::ease_in_out();
const Curve k_out = Curve::ease_out();
const Curve k_lin = Curve::linear();

// The pointing pose: the arm held straight forward, the wand lined up with it.
constexpr float k_point_arm = 70;
constexpr float k_point_wand = -125;

// Slots whose pictures fade together when she appears or goes, with their own colours.
const std::map<std::string, Color>& fading_slots() {
  static const std::map<std::string, Color> slots{
      {"wing_back", Color{0.92f, 0.92f, 1, 0.8f}},
      {"wing_front", k_white},
      {"hair", k_white},
      {"arm_back", k_white},
      {"legs", k_white},
      {"dress", k_white},
      {"face", k_white},
      {"eyes", k_white},
      {"arm_front", k_white},
      {"wand", k_white},
      {"star", k_white},
  };
  return slots;
}

Color with_alpha(Color c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

// Every fading slot goes through the same opacity keys.
std::vector<SlotTimelines> fade(const std::vector<std::pair<float, float>>& keys) {
  std::vector<SlotTimelines> out;
  for (const auto& [slot, colour] : fading_slots()) {
    SlotTimelines t;
    t.slot = slot;
    for (const auto& [time, alpha] : keys)
      t.rgba.push_back({time, with_alpha(colour, alpha), k_ease});
    out.push_back(std::move(t));
  }
  return out;
}

// Wings beating `beats` times over `t` seconds, squeezing towards her back and opening again.
void flap(AnimationModel& a, float t, int beats) {
  for (const char* wing : {"wing_front", "wing_back"}) {
    BoneTimelines w = timelines(wing);
    const bool far = std::string(wing) == "wing_back";
    for (int i = 0; i < beats; ++i) {
      const float t0 = t * static_cast<float>(i) / static_cast<float>(beats);
      const float mid = t0 + t / static_cast<float>(beats) / 2;
      w.scale.push_back({t0, 1, 1, k_ease});
      w.scale.push_back({mid, far ? 0.6f : 0.5f, 1, k_ease});
    }
    w.scale.push_back({t, 1, 1, k_lin});
    a.bones.push_back(std::move(w));
  }
}

// A gentle hover: up and back down `bobs` times.
BoneTimelines hover(float t, int bobs, float height) {
  BoneTimelines h = timelines("hover");
  for (int i = 0; i < bobs; ++i) {
    const float t0 = t * static_cast<float>(i) / static_cast<float>(bobs);
    h.translate.push_back({t0, 0, 0, k_ease});
    h.translate.push_back({t0 + t / static_cast<float>(bobs) / 2, 0, height, k_ease});
  }
  h.translate.push_back({t, 0, 0, k_lin});
  return h;
}

BoneTimelines twinkle(float t, int times) {
  BoneTimelines s = timelines("star");
  for (int i = 0; i < times; ++i) {
    const float t0 = t * static_cast<float>(i) / static_cast<float>(times);
    s.scale.push_back({t0, 1, 1, k_ease});
    s.scale.push_back({t0 + t / static_cast<float>(times) / 2, 1.35f, 1.35f, k_ease});
  }
  s.scale.push_back({t, 1, 1, k_lin});
  return s;
}

// The glitter burst: it grows and turns while it flares up and fades.
void sparkle(AnimationModel& a, float t, float peak_at) {
  BoneTimelines b = timelines("sparkle");
  b.scale = {{0, 0.4f, 0.4f, k_out}, {t, 1.4f, 1.4f, k_lin}};
  b.rotate = {{0, 0, k_lin}, {t, -50, k_lin}};
  a.bones.push_back(std::move(b));
  SlotTimelines glow;
  glow.slot = "sparkle";
  glow.rgba = {{0, with_alpha(k_white, 0), k_out},
               {t * peak_at, k_white, k_ease},
               {t, with_alpha(k_white, 0), k_lin}};
  a.slots.push_back(std::move(glow));
}

AnimationModel named(const FairyTrack& track) {
  AnimationModel a;
  a.name = std::string(track.name);
  return a;
}

}  // namespace

SkeletonModel fairy_skeleton(const FairyTracks& tracks) {
  SkeletonModel s;
  add_bone(s, "root", "", {0, 0});
  add_bone(s, "sparkle", "root", {0, 0});
  add_bone(s, "hover", "root", {0, 0});
  add_bone(s, "body", "hover", {0, -6});
  add_bone(s, "head", "body", {2, 26});
  add_bone(s, "wings", "body", {-6, 20});
  add_bone(s, "wing_back", "wings", {4, 2});
  add_bone(s, "wing_front", "wings", {0, 0});
  add_bone(s, "arm_back", "body", {-10, 20});
  add_bone(s, "arm_front", "body", {10, 20});
  s.bones.back().rotation = 20;  // held a little forward
  add_bone(s, "wand", "arm_front", {0, -24});
  s.bones.back().rotation = 50;  // upright in the hand
  add_bone(s, "star", "wand", {46, 0});
  s.bones.back().rotation = -70;  // its points upright

  const auto& colours = fading_slots();
  add_part(s, "wing_back", "wing", {-22, 26}, 18, "wing_back", colours.at("wing_back"));
  add_part(s, "wing_front", "wing", {-22, 24}, 0, "wing_front");
  add_part(s, "head", "hair", {-3, 18});
  add_part(s, "arm_back", "arm", {0, -12}, 0, "arm_back");
  add_part(s, "body", "legs", {2, -38});
  add_part(s, "body", "dress", {0, -6});
  add_part(s, "head", "face", {1, 16});
  add_part(s, "head", "eyes_open", {6, 18}, 0, "eyes");
  add_alternative(s, "eyes", "eyes_closed", {6, 18});
  add_part(s, "arm_front", "arm", {0, -12}, 0, "arm_front");
  add_part(s, "wand", "wand", {22, 0});
  add_part(s, "star", "star", {0, 0});
  add_part(s, "sparkle", "sparkle", {0, 0}, 0, "sparkle", with_alpha(k_white, 0));

  auto blink = [](float at) {
    SlotTimelines t;
    t.slot = "eyes";
    t.attachment = {{0, "eyes_open"}, {at, "eyes_closed"}, {at + 0.1f, "eyes_open"}};
    return t;
  };

  // Speak: she hovers in place, wings beating, and talks with a little nod and a wave of the wand.
  {
    const float t = tracks.speak.seconds;
    AnimationModel a = named(tracks.speak);
    a.bones.push_back(hover(t, 1, 6));
    BoneTimelines head = timelines("head");
    head.rotate = {{0, 0, k_ease},
                   {t * 0.25f, 5, k_ease},
                   {t * 0.5f, 0, k_ease},
                   {t * 0.75f, -4, k_ease},
                   {t, 0, k_lin}};
    BoneTimelines arm = timelines("arm_front");
    arm.rotate = {{0, 0, k_ease}, {t * 0.5f, 18, k_ease}, {t, 0, k_lin}};
    a.bones.push_back(head);
    a.bones.push_back(arm);
    a.bones.push_back(twinkle(t, 2));
    flap(a, t, 8);
    a.slots.push_back(blink(t * 0.6f));
    s.animations.push_back(a);
  }

  // Help start: she swoops in from behind and below, growing out of a burst of glitter.
  {
    const float t = tracks.help_start.seconds;
    AnimationModel a = named(tracks.help_start);
    BoneTimelines root = timelines("root");
    root.scale = {{0, 0.25f, 0.25f, k_out}, {t * 0.6f, 1.12f, 1.12f, k_ease}, {t, 1, 1, k_lin}};
    BoneTimelines fly = timelines("hover");
    fly.translate = {{0, -50, -24, k_out}, {t * 0.6f, 0, 4, k_ease}, {t, 0, 0, k_lin}};
    a.bones = {root, fly};
    flap(a, t, 6);
    sparkle(a, t, 0.35f);
    for (SlotTimelines& f : fade({{0, 0}, {t * 0.45f, 1}, {t, 1}})) a.slots.push_back(std::move(f));
    s.animations.push_back(a);
  }

  // Help idle: hovering, she points out with her wand and draws it back.
  {
    const float t = tracks.help_idle.seconds;
    AnimationModel a = named(tracks.help_idle);
    a.bones.push_back(hover(t, 2, 5));
    BoneTimelines arm = timelines("arm_front");
    arm.rotate = {{0, 0, k_ease},
                  {t * 0.3f, k_point_arm, k_ease},
                  {t * 0.5f, k_point_arm - 10, k_ease},
                  {t * 0.7f, k_point_arm, k_ease},
                  {t, 0, k_lin}};
    BoneTimelines wand = timelines("wand");
    wand.rotate = {{0, 0, k_ease},
                   {t * 0.3f, k_point_wand, k_ease},
                   {t * 0.7f, k_point_wand, k_ease},
                   {t, 0, k_lin}};
    a.bones.push_back(arm);
    a.bones.push_back(wand);
    a.bones.push_back(twinkle(t, 2));
    flap(a, t, 6);
    s.animations.push_back(a);
  }

  // Help end: she rises away, shrinking and fading into glitter, and is gone at the last key.
  {
    const float t = tracks.help_end.seconds;
    AnimationModel a = named(tracks.help_end);
    BoneTimelines root = timelines("root");
    root.scale = {{0, 1, 1, k_ease}, {t * 0.25f, 1.1f, 1.1f, k_ease}, {t, 0.3f, 0.3f, k_lin}};
    BoneTimelines fly = timelines("hover");
    fly.translate = {{0, 0, 0, k_ease}, {t * 0.25f, 0, -4, k_ease}, {t, 36, 40, k_lin}};
    a.bones = {root, fly};
    flap(a, t, 5);
    sparkle(a, t, 0.4f);
    for (SlotTimelines& f : fade({{0, 1}, {t * 0.25f, 1}, {t, 0}})) a.slots.push_back(std::move(f));
    s.animations.push_back(a);
  }

  // Help start 1: already shown, she lifts the wand into the pointing pose.
  {
    const float t = tracks.help_start_1.seconds;
    AnimationModel a = named(tracks.help_start_1);
    BoneTimelines arm = timelines("arm_front");
    arm.rotate = {{0, 0, k_out}, {t * 0.65f, k_point_arm + 8, k_ease}, {t, k_point_arm, k_lin}};
    BoneTimelines wand = timelines("wand");
    wand.rotate = {{0, 0, k_out}, {t * 0.65f, k_point_wand - 6, k_ease}, {t, k_point_wand, k_lin}};
    a.bones = {arm, wand, hover(t, 1, 4), twinkle(t, 1)};
    flap(a, t, 3);
    s.animations.push_back(a);
  }

  // Help idle 1: pointing, she taps the air with the wand; the star twinkles at each tap.
  {
    const float t = tracks.help_idle_1.seconds;
    AnimationModel a = named(tracks.help_idle_1);
    BoneTimelines arm = timelines("arm_front");
    arm.rotate = {{0, k_point_arm, k_ease},
                  {t * 0.25f, k_point_arm - 9, k_ease},
                  {t * 0.5f, k_point_arm, k_ease},
                  {t * 0.75f, k_point_arm - 9, k_ease},
                  {t, k_point_arm, k_lin}};
    BoneTimelines wand = timelines("wand");
    wand.rotate = {{0, k_point_wand, k_lin}, {t, k_point_wand, k_lin}};
    a.bones = {arm, wand, hover(t, 1, 4), twinkle(t, 2)};
    flap(a, t, 5);
    a.slots.push_back(blink(t * 0.55f));
    s.animations.push_back(a);
  }

  // Help end 1: the wand comes back down, ready for her to fly off.
  {
    const float t = tracks.help_end_1.seconds;
    AnimationModel a = named(tracks.help_end_1);
    BoneTimelines arm = timelines("arm_front");
    arm.rotate = {{0, k_point_arm, k_ease}, {t, 0, k_lin}};
    BoneTimelines wand = timelines("wand");
    wand.rotate = {{0, k_point_wand, k_ease}, {t, 0, k_lin}};
    a.bones = {arm, wand, hover(t, 1, 3)};
    flap(a, t, 3);
    s.animations.push_back(a);
  }
  return s;
}

}  // namespace wk::assetgen
