/*
 * Lists the jobs for the backgrounds, the interface pictures and the two characters. Pictures come
 * from recipe lists, so a new recipe becomes a job with no change here. The characters take their
 * track names and lengths from the game's table through two small helpers.
 */
#include "content/hall_assets.h"

#include <string>

#include "content/backgrounds.h"
#include "content/fairy.h"
#include "content/master.h"
#include "content/ui_pictures.h"
#include "game/menu/characters_table.h"
#include "picture_files.h"
#include "skeleton_files.h"

namespace wk::assetgen {

// Filled by position: six names, then their six lengths in the same order. A new track needs an
// entry in both halves.
MasterTracks master_tracks() {
  using namespace game;
  return {master_idle,          master_start_speak,
          master_speak,         master_finish_speak,
          master_happy,         master_menu_action,
          master_idle_seconds,  master_start_speak_seconds,
          master_speak_seconds, master_finish_speak_seconds,
          master_happy_seconds, master_menu_action_seconds};
}

// The pairs follow the field order of FairyTracks. They all have one type, so the compiler won't
// notice two that are swapped.
FairyTracks fairy_tracks() {
  using namespace game;
  return {{fairy_speak, fairy_speak_seconds},
          {fairy_help_start, fairy_help_start_seconds},
          {fairy_help_idle, fairy_help_idle_seconds},
          {fairy_help_end, fairy_help_end_seconds},
          {fairy_help_start_1, fairy_help_start_1_seconds},
          {fairy_help_idle_1, fairy_help_idle_1_seconds},
          {fairy_help_end_1, fairy_help_end_1_seconds}};
}

std::vector<Job> hall_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  // The big backgrounds are the slowest pictures: each is its own job.
  for (const BackgroundRecipe& recipe : background_recipes()) {
    // The job keeps its own copy of the recipe, since it runs after this loop has ended.
    jobs.push_back({std::string(recipe.path),
                    [&build, recipe] { return write_picture(build, recipe.path, recipe.draw()); }});
  }
  for (const UiPictureRecipe& recipe : ui_picture_recipes()) {
    jobs.push_back({std::string(recipe.path), [&build, recipe] {
                      return write_picture(build, recipe.path,
                                           recipe.draw(recipe.width, recipe.height));
                    }});
  }
  // The table calls this path blacksmith_path; the master's skeleton is what goes there.
  jobs.push_back({std::string(game::blacksmith_path), [&build] {
                    return write_skeleton(build, game::blacksmith_path,
                                          master_skeleton(master_tracks()), master_parts());
                  }});
  jobs.push_back({std::string(game::fairy_path), [&build] {
                    return write_skeleton(build, game::fairy_path, fairy_skeleton(fairy_tracks()),
                                          fairy_parts());
                  }});
  return jobs;
}

}  // namespace wk::assetgen
