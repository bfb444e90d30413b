#include "content/sound_assets.h"

#include "content/effect_sounds.h"
#include "content/music_loops.h"
#include "ogg_encoder.h"

namespace wk::assetgen {

std::string sound_file(const game::SoundSpec& spec) {
  return std::string(game::sound_folder) + std::string(spec.name) +
         std::string(game::sound_extension);
}

Sound make_table_sound(const game::SoundSpec& spec) {
  using game::SoundCharacter;
  if (spec.character == SoundCharacter::music_menu ||
      spec.character == SoundCharacter::music_workshop) {
    return make_music_loop(spec.character, spec.seconds);
  }
  return make_effect_sound(spec);
}

std::vector<Job> sound_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  for (const game::SoundSpec& spec : game::sound_table) {
    std::string path = sound_file(spec);
    jobs.push_back({path, [&build, spec, path] {
                      return write_ogg(build, path, make_table_sound(spec));
                    }});
  }
  return jobs;
}

}  // namespace wk::assetgen
