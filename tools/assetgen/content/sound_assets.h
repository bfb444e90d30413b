// The sounds group: every built-in effect and both music loops of the game's sound table, as
// sounds/<name>.ogg.
#pragma once

#include <string>
#include <vector>

#include "build_context.h"
#include "game/base/sound_table.h"
#include "job_pool.h"
#include "wav.h"

namespace wk::assetgen {

std::vector<Job> sound_jobs(BuildContext& build);

// Where the table's sound goes in the data folder.
std::string sound_file(const game::SoundSpec& entry);
// The sound itself: music for the music characters, an effect for the rest.
Sound make_table_sound(const game::SoundSpec& entry);

}  // namespace wk::assetgen
