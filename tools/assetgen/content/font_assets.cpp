/*
 * Turns the game's two font lists into copy jobs named under fonts/; the CJK list differs only in
 * passing its own source folder to the copy.
 */
#include "content/font_assets.h"

#include <string>

#include "fonts.h"

namespace wk::assetgen {

std::vector<Job> font_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  for (std::string_view file : game_fonts) {
    jobs.push_back(
        {"fonts/" + std::string(file), [&build, file] { return copy_font(build, file); }});
  }
  for (std::string_view file : game_cjk_fonts) {
    jobs.push_back({"fonts/" + std::string(file),
                    [&build, file] { return copy_font(build, file, noto_cjk_folder); }});
  }
  return jobs;
}

}  // namespace wk::assetgen
