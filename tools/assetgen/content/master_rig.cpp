// The master's bones, slots and tracks (his pictures are in master.cpp).
#include <string>

#include "content/master.h"
#include "content/rig.h"

namespace wk::assetgen {

// Builds the rig in three passes: bones with parents before children, then slots, then animations.
// The animations find bones and slots by name, so a renamed bone must be renamed in its timelines
// too. Key times are nearly all fractions of the track's own seconds, so a longer track plays the
// same motion more slowly. Idle, happy and menu_action start and end at rest; speak starts and
// ends in the talking pose.
SkeletonModel master_skeleton(const MasterTracks& tracks) {
  SkeletonModel s;
  // Bones in the export's coordinates (y up), the origin between his feet.
  add_bone(s, "root", "", {0, 0});
  add_bone(s, "hips", "root", {0, 0});  // jumps; the shadow stays on the floor
  add_bone(s, "body", "hips", {0, 40});
  add_bone(s, "head", "body", {2, 128});
  add_bone(s, "beard", "head", {10, 22});
  add_bone(s, "cap", "head", {0, 64});
  add_bone(s, "arm_left", "body", {-56, 108});
  add_bone(s, "hand_left", "arm_left", {0, -70});
  add_bone(s, "arm_right", "body", {56, 108});
  add_bone(s, "hand_right", "arm_right", {0, -70});
  // A bone of its own at the hand's pivot makes the hammer follow the hand; no track here keys it.
  add_bone(s, "hammer", "hand_right", {0, 0});

  // Slots back to front: the far arm behind the body, the hammer arm in front of the beard.
  add_part(s, "root", "shadow", {0, 0});
  // Both arms use the picture `arm`, so the last argument gives each slot its own name.
  add_part(s, "arm_left", "arm", {0, -36}, 0, "arm_left");
  add_part(s, "hand_left", "hand", {0, -4}, 0, "hand_left");
  add_part(s, "hips", "legs", {6, 24});
  add_part(s, "body", "body", {0, 66});
  add_part(s, "head", "head", {2, 38});
  // The slot is called `eyes` because three pictures take turns in it; they share one position, so
  // a swap doesn't shift the face.
  add_part(s, "head", "eyes_open", {14, 52}, 0, "eyes");
  add_alternative(s, "eyes", "eyes_closed", {14, 52});
  add_alternative(s, "eyes", "eyes_happy", {14, 52});
  add_part(s, "beard", "beard", {-4, -44});
  add_part(s, "head", "nose", {22, 22});
  add_part(s, "cap", "cap", {-8, 42});
  add_part(s, "arm_right", "arm", {0, -36}, 0, "arm_right");
  // Added between arm and hand so that the hand is drawn over the hammer it holds.
  add_part(s, "hammer", "hammer", {8, -34}, 18);
  add_part(s, "hand_right", "hand", {0, -4}, 0, "hand_right");

  // A key's curve shapes the way to the next key, so the `lin` on a last key has nothing to shape.
  const Curve ease = Curve::ease_in_out();
  const Curve out = Curve::ease_out();
  const Curve lin = Curve::linear();
  auto eyes = [](std::vector<AttachmentKey> keys) {
    SlotTimelines t;
    t.slot = "eyes";
    t.attachment = std::move(keys);
    return t;
  };

  // Idle: a slow breath through the whole body, the cap lagging a little; one blink.
  {
    // With a 4 second idle the breath peaks at 2 s, the cap at 2.4 s, and the eyes shut from 2.8 s
    // to 2.92 s. First and last keys are equal, so the loop has no jump.
    const float t = tracks.idle_seconds;
    AnimationModel a;
    a.name = std::string(tracks.idle);
    BoneTimelines body = timelines("body");
    body.scale = {{0, 1, 1, ease}, {t * 0.5f, 1.02f, 1.035f, ease}, {t, 1, 1, lin}};
    BoneTimelines head = timelines("head");
    head.rotate = {{0, 0, ease}, {t * 0.5f, -1.5f, ease}, {t, 0, lin}};
    BoneTimelines cap = timelines("cap");
    cap.rotate = {{0, 0, ease}, {t * 0.6f, 3, ease}, {t, 0, lin}};
    BoneTimelines left = timelines("arm_left");
    left.rotate = {{0, 0, ease}, {t * 0.5f, -3, ease}, {t, 0, lin}};
    BoneTimelines right = timelines("arm_right");
    right.rotate = {{0, 0, ease}, {t * 0.5f, 3, ease}, {t, 0, lin}};
    a.bones = {body, head, cap, left, right};
    // The blink lasts 0.12 s whatever the track's length, so the idle must be longer than 0.4 s
    // for these keys to stay in order.
    a.slots = {eyes({{0, "eyes_open"},
                     {t * 0.7f, "eyes_closed"},
                     {t * 0.7f + 0.12f, "eyes_open"},
                     {t, "eyes_open"}})};
    s.animations.push_back(a);
  }

  // The speaking pose: head tilted towards the listener, the hammer hand lifted to explain.
  constexpr float k_talk_head = 4, k_talk_arm = 28, k_talk_hand = 10;
  // Makes both transitions: `into` goes from rest to the talking pose, the other way swaps the end
  // values, so the arm turns 0 to 28 or 28 to 0. Speak starts and ends on the same constants;
  // changing one moves all three tracks together and keeps the joins smooth.
  auto to_talk = [&](std::string_view name, float t, bool into) {
    AnimationModel a;
    a.name = std::string(name);
    const float from = into ? 0.0f : 1.0f, to = into ? 1.0f : 0.0f;
    BoneTimelines head = timelines("head");
    head.rotate = {{0, k_talk_head * from, ease}, {t, k_talk_head * to, lin}};
    BoneTimelines arm = timelines("arm_right");
    arm.rotate = {{0, k_talk_arm * from, ease}, {t, k_talk_arm * to, lin}};
    BoneTimelines hand = timelines("hand_right");
    hand.rotate = {{0, k_talk_hand * from, ease}, {t, k_talk_hand * to, lin}};
    BoneTimelines beard = timelines("beard");
    beard.translate = {{0, 0, 0, ease}, {t * 0.5f, 0, -4, ease}, {t, 0, 0, lin}};
    a.bones = {head, arm, hand, beard};
    return a;
  };
  s.animations.push_back(to_talk(tracks.start_speak, tracks.start_speak_seconds, true));

  // Speak: the beard bobs as if the mouth under it opens and shuts; the hand gestures.
  {
    const float t = tracks.speak_seconds;
    AnimationModel a;
    a.name = std::string(tracks.speak);
    BoneTimelines beard = timelines("beard");
    // Two bobs, 7 units and then 5. Translation, rotation and scale share the quarter marks;
    // retime them together or the stretch no longer falls on the dip.
    beard.translate = {{0, 0, 0, ease},
                       {t * 0.25f, 0, -7, ease},
                       {t * 0.5f, 0, 0, ease},
                       {t * 0.75f, 0, -5, ease},
                       {t, 0, 0, lin}};
    beard.rotate = {{0, 0, ease},
                    {t * 0.25f, 2, ease},
                    {t * 0.5f, 0, ease},
                    {t * 0.75f, -2, ease},
                    {t, 0, lin}};
    beard.scale = {{0, 1, 1, ease},
                   {t * 0.25f, 1.02f, 1.05f, ease},
                   {t * 0.5f, 1, 1, ease},
                   {t * 0.75f, 1.01f, 1.03f, ease},
                   {t, 1, 1, lin}};
    BoneTimelines arm = timelines("arm_right");
    // The arm goes from 28 to 50 and back while the hand turns from 10 to -8. Angles add up along
    // the bones, so the hand's total goes from 38 to 42 and the hammer keeps nearly the same
    // slant.
    arm.rotate = {{0, k_talk_arm, ease}, {t * 0.5f, k_talk_arm + 22, ease}, {t, k_talk_arm, lin}};
    BoneTimelines hand = timelines("hand_right");
    hand.rotate = {
        {0, k_talk_hand, ease}, {t * 0.5f, k_talk_hand - 18, ease}, {t, k_talk_hand, lin}};
    BoneTimelines head = timelines("head");
    head.rotate = {
        {0, k_talk_head, ease}, {t * 0.5f, k_talk_head + 2.5f, ease}, {t, k_talk_head, lin}};
    a.bones = {beard, arm, hand, head};
    s.animations.push_back(a);
  }
  s.animations.push_back(to_talk(tracks.finish_speak, tracks.finish_speak_seconds, false));

  // Happy: a little crouch, both arms up (hammer high), a hop and a smaller one, eyes smiling.
  {
    const float t = tracks.happy_seconds;
    AnimationModel a;
    a.name = std::string(tracks.happy);
    BoneTimelines hips = timelines("hips");
    // In a 2 s track: crouch at 0.28 s, 26 up at 0.72 s, floor at 1.12 s, 10 up at 1.4 s, floor at
    // 1.68 s, then still. The take-off keys use `out`, so each hop slows towards its top.
    hips.translate = {{0, 0, 0, ease},        {t * 0.14f, 0, -4, out}, {t * 0.36f, 0, 26, ease},
                      {t * 0.56f, 0, 0, out}, {t * 0.7f, 0, 10, ease}, {t * 0.84f, 0, 0, lin},
                      {t, 0, 0, lin}};
    BoneTimelines body = timelines("body");
    // Uses the same times as the hips: wide and low on the crouch and first landing, tall at the
    // top. Retiming one list alone would part the squash from the contact.
    body.scale = {{0, 1, 1, ease},
                  {t * 0.14f, 1.05f, 0.93f, out},
                  {t * 0.36f, 0.97f, 1.05f, ease},
                  {t * 0.56f, 1.04f, 0.95f, out},
                  {t * 0.7f, 1, 1.02f, ease},
                  {t * 0.84f, 1, 1, lin},
                  {t, 1, 1, lin}};
    BoneTimelines left = timelines("arm_left");
    left.rotate = {{0, 0, out},
                   {t * 0.3f, -150, ease},
                   {t * 0.5f, -135, ease},
                   {t * 0.7f, -150, ease},
                   {t, 0, lin}};
    BoneTimelines right = timelines("arm_right");
    right.rotate = {{0, 0, out},
                    {t * 0.3f, 150, ease},
                    {t * 0.5f, 135, ease},
                    {t * 0.7f, 150, ease},
                    {t, 0, lin}};
    BoneTimelines cap = timelines("cap");
    cap.rotate = {{0, 0, ease},
                  {t * 0.4f, -8, ease},
                  {t * 0.62f, 6, ease},
                  {t * 0.84f, -3, ease},
                  {t, 0, lin}};
    a.bones = {hips, body, left, right, cap};
    a.slots = {eyes(
        {{0, "eyes_open"}, {t * 0.14f, "eyes_happy"}, {t * 0.86f, "eyes_open"}, {t, "eyes_open"}})};
    s.animations.push_back(a);
  }

  // Menu action: he lifts his free hand high and waves it three times, nodding hello.
  {
    const float t = tracks.menu_action_seconds;
    AnimationModel a;
    a.name = std::string(tracks.menu_action);
    BoneTimelines arm = timelines("arm_left");
    // The arm swings just 20 degrees; the hand's keys at the same times widen the wave. Arm plus
    // hand gives -105 at 0.36, -170 at 0.5 and -105 again at 0.64.
    arm.rotate = {{0, 0, out},
                  {t * 0.22f, -145, ease},
                  {t * 0.36f, -130, ease},
                  {t * 0.5f, -150, ease},
                  {t * 0.64f, -130, ease},
                  {t * 0.78f, -145, ease},
                  {t, 0, lin}};
    BoneTimelines hand = timelines("hand_left");
    hand.rotate = {{0, 0, ease},
                   {t * 0.22f, 0, ease},
                   {t * 0.36f, 25, ease},
                   {t * 0.5f, -20, ease},
                   {t * 0.64f, 25, ease},
                   {t * 0.78f, 0, ease},
                   {t, 0, lin}};
    BoneTimelines head = timelines("head");
    head.rotate = {
        {0, 0, ease}, {t * 0.3f, 5, ease}, {t * 0.5f, 1, ease}, {t * 0.7f, 5, ease}, {t, 0, lin}};
    BoneTimelines body = timelines("body");
    // The lean is held through most of the wave and carries the head and arms with it.
    body.rotate = {{0, 0, ease}, {t * 0.3f, -2, ease}, {t * 0.78f, -2, ease}, {t, 0, lin}};
    a.bones = {arm, hand, head, body};
    a.slots = {eyes(
        {{0, "eyes_open"}, {t * 0.3f, "eyes_happy"}, {t * 0.8f, "eyes_open"}, {t, "eyes_open"}})};
    s.animations.push_back(a);
  }
  return s;
}

}  // namespace wk::assetgen
