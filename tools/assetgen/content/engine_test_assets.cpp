/*
 * Builds the list of jobs that make the engine test screen's pictures, pinwheel, tap sound and
 * spoken line. Paths, sizes, track lengths and the spoken text come from the game's own table, so
 * a change there reaches both sides. Nothing is drawn or rendered while the list is built; the
 * work happens when a job is run. The jobs hold the build context by reference, so it must outlive
 * them.
 */
#include "content/engine_test_assets.h"

#include <array>
#include <string>

#include "content/engine_test_art.h"
#include "content/pinwheel.h"
#include "game/engine_test/engine_test_table.h"
#include "levels.h"
#include "ogg_encoder.h"
#include "picture_files.h"
#include "skeleton_files.h"
#include "synth.h"
#include "voice.h"

namespace wk::assetgen {

namespace table = wk::game::engine_test;

Sound make_tap_sound() {
  // A main tone gliding from 880 to 700, a faint partial an octave above it and a soft triangle an
  // octave below. Sustain is 0 in all three, so the sound dies away by itself.
  const std::array<Tone, 3> tones{{
      {.start = 0,
       .length = 0.05f,
       .frequency = 880,
       .frequency_end = 700,
       .level = 1,
       .envelope = {.attack = 0.006f, .decay = 0.12f, .sustain = 0, .release = 0.08f}},
      {.start = 0,
       .length = 0.03f,
       .frequency = 1760,
       .frequency_end = 1400,
       .level = 0.22f,
       .envelope = {.attack = 0.005f, .decay = 0.05f, .sustain = 0, .release = 0.04f}},
      {.start = 0,
       .length = 0.06f,
       .frequency = 440,
       .wave = Wave::triangle,
       .level = 0.25f,
       .envelope = {.attack = 0.008f, .decay = 0.1f, .sustain = 0, .release = 0.06f}},
  }};
  Sound sound = render_effect(tones);
  // The three levels add up to 1.47, so the peak is set after mixing.
  normalise_peak(sound, k_effect_peak_dbfs);
  return sound;
}

std::vector<Job> engine_test_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  auto picture = [&](const auto& entry, Canvas (*draw)(int, int)) {
    // The entry is copied into the job, because the lambda's parameters are gone by the time it
    // runs.
    jobs.push_back({std::string(entry.path), [&build, entry, draw] {
                      return write_picture(build, entry.path, draw(entry.width, entry.height));
                    }});
  };
  picture(table::background, draw_engine_backdrop);
  picture(table::ball, draw_test_ball);
  picture(table::target, draw_test_target);
  picture(table::star, draw_test_star);

  jobs.push_back({std::string(table::pinwheel_path), [&build] {
                    return write_skeleton(
                        build, table::pinwheel_path,
                        pinwheel_skeleton({table::pinwheel_spin, table::pinwheel_spin_seconds,
                                           table::pinwheel_pop, table::pinwheel_pop_seconds}),
                        pinwheel_parts());
                  }});
  jobs.push_back({std::string(table::tap_sound),
                  [&build] { return write_ogg(build, table::tap_sound, make_tap_sound()); }});
  jobs.push_back({std::string(table::hello_voice), [&build] {
                    return write_voice_line(build, {table::hello_voice, "en", table::hello_text});
                  }});
  return jobs;
}

}  // namespace wk::assetgen
