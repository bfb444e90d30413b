/*
 * Turns the game's voice-line table into one job per line. voice_jobs only collects the jobs; each
 * speaks its line when it is run.
 */
#include "content/voice_assets.h"

#include "content/voice_speakers.h"
#include "voice.h"

namespace wk::assetgen {

std::string voice_file(std::string_view language, const game::VoiceLineSpec& line) {
  return std::string(language) + "/" + std::string(line.name) +
         std::string(game::voice_line_extension);
}

std::vector<Job> voice_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  jobs.reserve(game::voice_lines.size());
  for (const game::VoiceLineSpec& line : game::voice_lines) {
    std::string path = voice_file(voice_installed_language, line);
    // The job runs after this loop has ended, so it copies `line` and `path`; `build` is held by
    // reference and must outlive the jobs.
    jobs.push_back({path, [&build, line, path] {
                      return write_voice_line(build, {path, voice_installed_language, line.text,
                                                      speaker_of(line.name)});
                    }});
  }
  return jobs;
}

}  // namespace wk::assetgen
