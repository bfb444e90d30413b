// The sewing stage: where the machine, its base and the toy under the needle stand, the machine's
// skeleton and tracks, the needle's resting point on each toy's picture, the seam's pace and
// dashes, and the stage's voice lines. The seam contours themselves are in sewing_contour_table.h.
#pragma once

#include <array>
#include <string_view>

#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "platform/geometry.h"

namespace wk::game {

inline constexpr std::string_view sewing_machine_path =
    "games/rm_8/sewing_machine/sewing_machine.json";
inline constexpr std::string_view sewing_machine_cache = "spr_sewing_machine";
inline constexpr std::string_view sewing_machine_idle = "idle";
inline constexpr std::string_view sewing_machine_action = "action";
// Thread slots, tinted with the fabric colour mixed this much towards black.
inline constexpr std::array<std::string_view, 3> sewing_thread_slots{"nitki_1", "nitki_7",
                                                                     "nitki_8"};
inline constexpr float sewing_thread_darken = 0.2f;
// The thread on the machine and in the seam: the fabric colour mixed towards black.
constexpr Color sewing_thread_colour(Color fabric) {
  const float keep = 1 - sewing_thread_darken;
  return {fabric.r * keep, fabric.g * keep, fabric.b * keep, 1};
}
inline constexpr Vec2 sewing_machine_position{715, 285};
inline constexpr float sewing_machine_depth = -3;
// Where a finger finds the machine, from its position, while its animation is not there to give
// its own box (the loader's stand-in plays without a shape).
inline constexpr Rect sewing_machine_box{-150, -170, 300, 250};

// The machine's base plate, drawn by the stage controller below the toy.
inline constexpr std::string_view sewing_base_picture = "games/rm_8/sewing_machine/mashinka_9.png";
inline constexpr std::string_view sewing_base_cache = "spr_machine_base";
inline constexpr Vec2 sewing_base_position{740, 345};
inline constexpr float sewing_control_depth = -1;

// The needle point: the toy lies here and turns about it.
inline constexpr Vec2 sewing_needle{560, 320};
inline constexpr float sewing_toy_depth = -2;
inline constexpr float sewing_toy_scale = 0.8f;
// Where the needle rests on each toy's 0.8-scaled picture, in its pixels, by toy number: a point
// of the body's outline, where the seam starts and ends.
inline constexpr auto sewing_rest_origins = std::to_array<Vec2>({{83, 14},
                                                                 {102, 39},
                                                                 {129, 71},
                                                                 {107, 22},
                                                                 {74, 26},
                                                                 {61, 74},
                                                                 {101, 55},
                                                                 {82, 45},
                                                                 {101, 54}});
static_assert(sewing_rest_origins.size() == stuffed_toy_count,
              "every stuffed toy needs its row here");
inline constexpr float sewing_slide_in = 300;  // the toy starts this far left of its place
inline constexpr int sewing_glide_delay_frames = 2 * 60;
inline constexpr float sewing_glide_step = 0.075f;
inline constexpr float sewing_step_units = 4;  // 0.1 of it per sub-step
inline constexpr int sewing_sub_steps = 10;
inline constexpr float sewing_turn_limit = 4;  // degrees per frame before the frame ends
inline constexpr int sewing_dash_period = 40;
inline constexpr int sewing_dash_gap = 10;  // phases up to this draw no stitch
inline constexpr int sewing_curve_precision = 8;
// The sewn seam: dashes in the thread's colour, each with a thin edge that stands out from the
// fabric (dark on light fabrics, light on dark ones), so the stitches read on every colour. They
// lie this far inside the traced outline, on the cloth rather than on its dark edge.
inline constexpr float sewing_seam_inset = 7;
inline constexpr float sewing_seam_edge_width = 1;
inline constexpr Color sewing_seam_dark_edge = Color::from_rgb8(0x3A, 0x28, 0x20);
inline constexpr Color sewing_seam_light_edge = Color::from_rgb8(0xF3, 0xDD, 0xB8);
// The toy's timer that starts the glide under the needle.
inline constexpr int sewing_glide_timer = 8;
// The stitch: a small round dot drawn at every sewn sub-step, so the dashes follow the seam in any
// direction; white, tinted when the stitch layer is drawn. Made by the game itself, not loaded.
inline constexpr std::string_view sewing_thread_cache = "spr_thread";
inline constexpr int sewing_thread_size = 3;

inline constexpr Vec2 sewing_fairy_position{650, 300};
inline constexpr float sewing_fairy_depth = -10;
inline constexpr int sewing_first_hint_frames = 10 * 60;
inline constexpr int sewing_hint_frames = 12 * 60;
inline constexpr int sewing_release_hint_frames = 8 * 60;

inline constexpr std::string_view sewing_sound = "snd_game8_sewingmachine";
inline constexpr std::string_view sewing_line_task = "game_8_mg2_stitch_the_contour";
inline constexpr std::string_view sewing_line_repeat = "game_8_mg2_stitch_the_contour_repeat";
inline constexpr std::string_view sewing_praise_prefix = "inspiration_yes_";
inline constexpr int sewing_praise_count = 10;

}  // namespace wk::game
