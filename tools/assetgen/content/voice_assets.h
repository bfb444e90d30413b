// The voices group: every line of the game's voice-line table spoken in English, as
// en/<name>.ogg, each in its speaker's voice. Lines whose text and voice have not changed are not
// spoken again.
#pragma once

#include <string>
#include <vector>

#include "build_context.h"
#include "game/frame/voice_lines_table.h"
#include "job_pool.h"

namespace wk::assetgen {

inline constexpr std::string_view voice_installed_language = "en";

std::vector<Job> voice_jobs(BuildContext& build);

std::string voice_file(std::string_view language, const game::VoiceLineSpec& line);

}  // namespace wk::assetgen
