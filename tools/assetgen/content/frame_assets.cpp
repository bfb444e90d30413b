/*
 * Makes two jobs, one writing the splash skeleton and one the curtain, at the paths in the game's
 * tables. Track names and lengths come from those tables too, so the animations keep to what the
 * game asks for. Building and drawing wait until a job runs.
 */
#include "content/frame_assets.h"

#include <string>

#include "content/curtain.h"
#include "content/splash_sign.h"
#include "game/frame/navigation_table.h"
#include "game/frame/start_table.h"
#include "skeleton_files.h"

namespace wk::assetgen {

std::vector<Job> frame_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  jobs.push_back({std::string(game::splash_path), [&build] {
                    return write_skeleton(build, game::splash_path,
                                          splash_skeleton(game::splash_track, game::splash_seconds),
                                          splash_parts());
                  }});
  // One length serves both closing and opening.
  jobs.push_back({std::string(game::curtain_path), [&build] {
                    return write_skeleton(build, game::curtain_path,
                                          curtain_skeleton({game::curtain_close, game::curtain_open,
                                                            game::curtain_seconds}),
                                          curtain_parts());
                  }});
  return jobs;
}

}  // namespace wk::assetgen
