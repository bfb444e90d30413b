/*
 * Turns each row of the game's sound table into a job that, when run, makes the sound and writes
 * it as an Ogg file.
 */
#include "content/sound_assets.h"

#include "content/effect_sounds.h"
#include "content/music_loops.h"
#include "ogg_encoder.h"

namespace wk::assetgen {

std::string sound_file(const game::SoundSpec& entry) {
  return std::string(game::sound_folder) + std::string(entry.name) +
         std::string(game::sound_extension);
}

Sound make_table_sound(const game::SoundSpec& entry) {
  using game::SoundCharacter;
  if (entry.character == SoundCharacter::music_menu ||
      entry.character == SoundCharacter::music_workshop) {
    return make_music_loop(entry.character, entry.seconds);
  }
  return make_effect_sound(entry);
}

std::vector<Job> sound_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  for (const game::SoundSpec& entry : game::sound_table) {
    std::string path = sound_file(entry);
    // The job holds its own copies of the entry and the path but only refers to `build`, which
    // must outlive the jobs.
    jobs.push_back(
        {path, [&build, entry, path] { return write_ogg(build, path, make_table_sound(entry)); }});
  }
  return jobs;
}

}  // namespace wk::assetgen
