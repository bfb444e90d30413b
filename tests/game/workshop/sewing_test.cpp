// Sewing by touches: the toy glides under the needle untouchable, a finger held on the machine or
// the toy runs the machine and lifting it stops everything at once, bends slow the needle, the
// seam ends exactly once with a praise line and the curtain to filling, the pause lets go of the
// finger and keeps the seam, a lost stitch layer is drawn again, and the fairy comes back after a
// release.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/frame/pause.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/solid/colour_helpers.h"
#include "game/workshop/solid/palette_table.h"
#include "game/workshop/stuffed/g8_stuf_3_control.h"
#include "game/workshop/stuffed/g8_stuf_sewing_machine.h"
#include "game/workshop/stuffed/g8_stuf_sewing_toy.h"
#include "game/workshop/stuffed/sewing_contour_table.h"
#include "game/workshop/stuffed/sewing_table.h"
#include "game/workshop/stuffed/stuffed_fixture.h"

namespace wk::game {
namespace {

// Glide: 2 s to start it, then 14 frames under way.
constexpr int glide_done_frames = sewing_glide_delay_frames + 16;
constexpr std::string_view stitch_name = "spr_thread";

class Sewing : public testing::StuffedFixture {
 protected:
  g8_stuf_3_control& control() { return *scene().first<g8_stuf_3_control>(); }
  g8_stuf_sewing_toy& toy() { return *scene().first<g8_stuf_sewing_toy>(); }
  g8_stuf_sewing_machine& machine() { return *scene().first<g8_stuf_sewing_machine>(); }
  bool machine_sound() const { return game->sounds.playing(sewing_sound); }

  // The stage with the toy already under the needle.
  void open_sewing(int toy_number = stuf_bear) {
    open_stage("rm_8_stuffed_3", toy_number);
    frames(glide_done_frames);
    ASSERT_TRUE(toy().glided());
  }
  // Where a finger finds the machine, and a part of the toy well away from the machine.
  Vec2 on_machine() { return machine().pos; }
  Vec2 on_toy() {
    const Rect box = *toy().touch_box();
    return {box.x + 10, box.y + box.h / 2};
  }
  // Stitches drawn in the last frame on the toy's stitch layer.
  std::vector<DrawRecord> stitches_drawn() {
    std::vector<DrawRecord> out;
    for (const auto& r : platform->renderer.last_frame_on(toy().stitch_layer()))
      if (r.name == stitch_name) out.push_back(r);
    return out;
  }
  // Holds the machine until the seam is done; false when it never ends.
  bool sew_to_the_end(int finger = 0) {
    press(finger, on_machine());
    for (int i = 0; i < 5000 && !control().level_end; ++i) frames(1);
    return control().level_end;
  }
};

TEST_F(Sewing, TheToyGlidesUnderTheNeedleWhileNothingCanBeTouched) {
  game->globals.toy_sel_col = Color::from_rgb8(102, 160, 16);
  open_stage("rm_8_stuffed_3", stuf_bear);
  EXPECT_EQ(times_played(sewing_line_task), 1);
  EXPECT_EQ(toy().tint, game->globals.toy_sel_col);
  EXPECT_EQ(toy().picture->name, "games/rm_8/filling/bear_2.png");
  const Vec2 rest = sewing_rest_origins[stuf_bear];
  EXPECT_EQ(toy().pos, sewing_needle);
  EXPECT_EQ(toy().offset(), (Vec2{rest.x + sewing_slide_in, rest.y}));
  EXPECT_EQ(control().depth, sewing_control_depth);
  EXPECT_EQ(machine().track(), sewing_machine_idle);

  frames(sewing_glide_delay_frames + 5);  // gliding now
  ASSERT_TRUE(toy().move_to_start_point);
  for (Vec2 at : {on_machine(), on_toy()}) {
    press(0, at);
    frames(2);
    release(0, at);
    frames(1);
    EXPECT_FALSE(control().start_sewing);
    EXPECT_FALSE(machine_sound());
    EXPECT_EQ(machine().track(), sewing_machine_idle);
  }
  EXPECT_FALSE(toy().mt_enable);
  EXPECT_FALSE(machine().mt_enable);

  frames(12);
  EXPECT_FALSE(toy().move_to_start_point);
  EXPECT_EQ(toy().offset(), rest);
  EXPECT_FLOAT_EQ(toy().cur_p, 1);
  EXPECT_TRUE(toy().mt_enable);
  EXPECT_TRUE(machine().mt_enable);
}

TEST_F(Sewing, HoldingRunsTheMachineAndLiftingStopsItWhereItIs) {
  open_sewing();
  press(0, on_machine());
  frames(30);
  EXPECT_TRUE(machine_sound());
  EXPECT_EQ(machine().track(), sewing_machine_action);
  EXPECT_TRUE(control().move);
  EXPECT_FALSE(toy().mt_enable);  // one of the two at a time
  const float sewn = 1 - toy().cur_p;
  EXPECT_GT(sewn, 0);
  EXPECT_NE(toy().offset(), sewing_rest_origins[stuf_bear]);

  release(0, on_machine());
  frames(1);
  EXPECT_FALSE(machine_sound());
  EXPECT_EQ(machine().track(), sewing_machine_idle);
  const float stopped_at = toy().cur_p;
  const Vec2 offset = toy().offset();
  frames(60);
  EXPECT_EQ(toy().cur_p, stopped_at);
  EXPECT_EQ(toy().offset(), offset);
  EXPECT_TRUE(toy().mt_enable);

  // Holding the toy itself carries on from the same point, the machine out of reach meanwhile.
  press(1, on_toy());
  frames(1);
  EXPECT_TRUE(machine_sound());
  EXPECT_FALSE(machine().mt_enable);
  EXPECT_LT(toy().cur_p, stopped_at);
  EXPECT_GT(toy().cur_p, stopped_at - 0.1f * toy().spd * sewing_sub_steps - 1e-6f);
  frames(20);
  release(1, on_toy());
  frames(1);
  EXPECT_FALSE(machine_sound());
  EXPECT_TRUE(machine().mt_enable);
  EXPECT_EQ(times_played(sewing_sound), 2);
}

TEST_F(Sewing, StraightStretchesTakeTenSubStepsAFrameAndBendsFewer) {
  open_sewing();
  press(0, on_machine());
  frames(1);
  int straight = 0, bent = 0;
  for (int i = 0; i < 400 && toy().sewing; ++i) {
    const float before = toy().cur_p;
    const float angle = toy().angle;
    frames(1);
    if (!toy().sewing) break;
    const int n = toy().last_sub_steps();
    ASSERT_GE(n, 1);
    ASSERT_LE(n, sewing_sub_steps);
    // Each sub-step is 0.4 units of seam.
    EXPECT_NEAR((before - toy().cur_p) * toy().contour.length(), 0.4f * n, 1e-2f);
    // The last sub-step of a frame may carry the turn past the limit, and a seam may wobble, so
    // the net turn of a frame only brackets the limit.
    const float turned = std::fabs(toy().angle - angle);
    if (n == sewing_sub_steps) {
      ++straight;
      EXPECT_LE(turned, 2 * sewing_turn_limit);
    } else {
      ++bent;
      EXPECT_GT(turned, sewing_turn_limit / 2);
    }
  }
  EXPECT_GT(straight, 0);
  EXPECT_GT(bent, 0);
}

TEST_F(Sewing, TheSeamEndsOnceWithOnePraiseAndTheCurtainAfterIt) {
  open_sewing(stuf_penguin);
  ASSERT_TRUE(sew_to_the_end());
  frames(1);
  EXPECT_FALSE(machine_sound());
  EXPECT_EQ(machine().track(), sewing_machine_idle);
  EXPECT_FALSE(toy().mt_enable);
  EXPECT_FALSE(machine().mt_enable);
  EXPECT_EQ(praise_played(), 1);
  EXPECT_EQ(scene().count<end_anim>(), 0u);  // not before the praise is over
  // The seam went all the way round: from 1 to just above 0.
  EXPECT_LT(toy().cur_p, 0.1f * toy().spd + 1e-5f);
  EXPECT_NEAR(static_cast<double>(toy().sub_steps()), 1 / (0.1 * toy().spd), 2);

  // Lifting and pressing again while the praise plays starts nothing.
  release(0, on_machine());
  frames(1);
  for (Vec2 at : {on_machine(), on_toy()}) {
    press(0, at);
    frames(3);
    release(0, at);
    frames(1);
  }
  EXPECT_EQ(times_played(sewing_sound), 1);
  EXPECT_FALSE(machine_sound());
  EXPECT_EQ(scene().count<end_anim>(), 0u);
  for (int i = 0; i < 120 && scene().count<end_anim>() == 0; ++i) frames(1);
  EXPECT_EQ(curtain_target(), "rm_8_stuffed_4");
  EXPECT_EQ(scene().count<end_anim>(), 1u);
  EXPECT_EQ(praise_played(), 1);
}

TEST_F(Sewing, ThePauseLetsGoOfTheFingerAndKeepsTheSeam) {
  open_sewing();
  const Vec2 at = on_machine();
  press(0, at);
  frames(40);
  const Handle<g8_stuf_sewing_toy> kept = scene().handle_of(toy());
  key(Key::back);
  frames(2);
  ASSERT_EQ(scene().current_screen(), "rm_pause");
  ASSERT_NE(kept.get(), nullptr);
  const float cur_p = kept.get()->cur_p;
  EXPECT_FALSE(kept.get()->sewing);
  EXPECT_LT(cur_p, 1);
  release(0, at);  // lifted over the pause screen
  frames(30);
  key(Key::back);
  frames(3);
  ASSERT_EQ(scene().current_screen(), "rm_8_stuffed_3");
  ASSERT_NE(kept.get(), nullptr);
  EXPECT_EQ(kept.get()->cur_p, cur_p);
  EXPECT_FALSE(machine_sound());
  EXPECT_FALSE(control().move);
  EXPECT_TRUE(machine().mt_enable);
  EXPECT_TRUE(toy().mt_enable);
  EXPECT_EQ(machine().track(), sewing_machine_idle);

  press(0, on_machine());
  frames(2);
  EXPECT_TRUE(machine_sound());
  EXPECT_LT(toy().cur_p, cur_p);
}

TEST_F(Sewing, ALostStitchLayerIsDrawnAgainWithTheSeamSewnSoFar) {
  open_sewing();
  press(0, on_machine());
  std::vector<Vec2> sewn;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    for (const auto& r : stitches_drawn()) sewn.push_back(r.position);
  }
  release(0, on_machine());
  frames(1);
  // Of every 40 sub-steps, 29 leave a stitch.
  const double share = static_cast<double>(sewn.size()) / static_cast<double>(toy().sub_steps());
  EXPECT_NEAR(share, 29.0 / 40, 0.03);
  const TargetId old_layer = toy().stitch_layer();

  platform->renderer.lose_targets();
  frames(1);
  EXPECT_NE(toy().stitch_layer(), old_layer);
  std::vector<DrawRecord> again = stitches_drawn();
  ASSERT_EQ(again.size(), sewn.size());
  for (const DrawRecord& r : again) {
    const bool found = std::any_of(sewn.begin(), sewn.end(), [&](Vec2 p) {
      return std::hypot(p.x - r.position.x, p.y - r.position.y) < 0.05f;
    });
    EXPECT_TRUE(found) << r.position.x << ", " << r.position.y;
  }
  // And the layer is shown over the toy, turned with it.
  const auto scene_draws = platform->renderer.last_frame_on(engine->frame_surface());
  auto layer = std::find_if(scene_draws.begin(), scene_draws.end(),
                            [](const DrawRecord& r) { return r.name == "<stitches>"; });
  ASSERT_NE(layer, scene_draws.end());
  EXPECT_FLOAT_EQ(layer->angle, toy().angle);
  frames(1);
  EXPECT_TRUE(stitches_drawn().empty());  // drawn once, not every frame
}

// The seam reads as stitches on every fabric: opaque dashes in the thread's colour (the machine's
// thread), each edged in a colour that stands out from the fabric, lying on the cloth a little
// inside the toy's outline.
TEST_F(Sewing, TheSeamIsDashesInTheThreadsColourEdgedToStandOutInsideTheOutline) {
  // Every fabric, and every toy along the way.
  for (size_t run = 0; run < fabric_palette.size(); ++run) {
    const NamedColour& fabric = fabric_palette[run];
    const int sewn_toy = static_cast<int>(run) % stuffed_toy_count;
    SCOPED_TRACE(std::string(fabric.name) + " " +
                 std::string(stuffed_toy_names[static_cast<size_t>(sewn_toy)]));
    const Color colour = fabric.rgb.color();
    game->globals.toy_sel_col = colour;
    open_sewing(sewn_toy);
    press(0, on_machine());
    std::vector<Vec2> sewn;
    for (int i = 0; i < 90; ++i) {
      frames(1);
      for (const auto& r : stitches_drawn()) sewn.push_back(r.position);
    }
    release(0, on_machine());
    frames(1);
    const auto draws = platform->renderer.last_frame_on(engine->frame_surface());
    std::vector<DrawRecord> thread, edge;
    for (const DrawRecord& r : draws) {
      if (r.name == "<stitches>") thread.push_back(r);
      if (r.name == "<seam edge>") edge.push_back(r);
    }
    ASSERT_EQ(thread.size(), 1u);
    EXPECT_EQ(thread[0].tint, sewing_thread_colour(colour));
    EXPECT_FLOAT_EQ(thread[0].opacity, 1);
    ASSERT_EQ(edge.size(), 4u);
    for (const DrawRecord& e : edge) {
      EXPECT_GE(contrast_ratio(e.tint, colour), 3.0f);
      EXPECT_FLOAT_EQ(e.opacity, 1);
    }
    // Stitches at rest, in design units: inside the traced outline, clear of its edge.
    ASSERT_GT(sewn.size(), 100u);
    const std::span<const Vec2> outline = sewing_contour(sewn_toy);
    const Vec2 rest{toy().start_xoffset, toy().start_yoffset};
    for (Vec2 at : sewn) {
      const Vec2 q = at - rest + sewing_needle;
      bool inside = false;
      float nearest = 1e9f;
      for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y))
          inside = !inside;
        const Vec2 d = b - a;
        const float t = std::clamp(
            ((q.x - a.x) * d.x + (q.y - a.y) * d.y) / std::max(1e-3f, d.x * d.x + d.y * d.y), 0.0f,
            1.0f);
        nearest = std::min(nearest, distance(q, a + d * t));
      }
      EXPECT_TRUE(inside) << q.x << ", " << q.y;
      EXPECT_GT(nearest, 2) << q.x << ", " << q.y;
    }
  }
}

TEST_F(Sewing, TheFairyComesBackEightSecondsAfterTheFingerLifts) {
  open_sewing();
  auto* fairy = scene().first<fairy_helper>();
  ASSERT_NE(fairy, nullptr);
  EXPECT_FALSE(fairy->shown());
  press(0, on_machine());
  frames(60);
  release(0, on_machine());
  frames(1);
  frames(sewing_release_hint_frames - 2);
  EXPECT_FALSE(fairy->shown());
  EXPECT_EQ(times_played(sewing_line_repeat), 0);
  frames(2);
  EXPECT_TRUE(fairy->shown());
  EXPECT_EQ(fairy->pos, sewing_machine_position);
  // A press sends her away and stops the hint: she stays away for as long as the stage lasts
  // (held down, the seam is finished and the curtain takes the stage away before a hint is due).
  const Handle<fairy_helper> her = scene().handle_of(*fairy);
  press(0, on_machine());
  frames(60);
  for (int i = 0; i < sewing_hint_frames && her.get(); ++i) {
    EXPECT_FALSE(her.get()->shown()) << i;
    frames(1);
  }
}

TEST_F(Sewing, TheRightArrowFinishesTheStageOnTheDesktop) {
  game->globals.os_type = OsKind::desktop;
  open_stage("rm_8_stuffed_3", stuf_pig);
  key(Key::right);
  frames(1);
  EXPECT_EQ(curtain_target(), "rm_8_stuffed_4");
}

}  // namespace
}  // namespace wk::game
