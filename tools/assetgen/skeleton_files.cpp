/*
 * Prepares a skeleton and its atlas completely in memory, then writes the three files. Missing
 * sizes are filled in, the model is validated, and the parts are packed and drawn. A failure in
 * any of these steps returns before the first write.
 */
#include "skeleton_files.h"

#include "platform/log.h"
#include "skeleton_json.h"

namespace wk::assetgen {

bool write_skeleton(BuildContext& build, std::string_view json_path, SkeletonModel skeleton,
                    const std::vector<AtlasPart>& parts) {
  auto fail = [&](const std::string& why) {
    log(LogLevel::error, "assetgen: skeleton ", json_path, ": ", why);
    return false;
  };
  constexpr std::string_view json_ext = ".json";
  if (json_path.size() <= json_ext.size() || !json_path.ends_with(json_ext)) {
    return fail("the path must end in .json");
  }
  // For "ui/hero.json" the stem is "ui/hero" and the page name "hero.png"; the atlas names its
  // page without a folder because both sit side by side.
  const std::string stem(json_path.substr(0, json_path.size() - json_ext.size()));
  const size_t slash = stem.rfind('/');
  const std::string page_name =
      (slash == std::string::npos ? stem : stem.substr(slash + 1)) + ".png";

  // Runs before validation, which rejects a region without a size. The skeleton was passed by
  // value, so the caller's model keeps its zeros.
  for (RegionModel& region : skeleton.regions) {
    const auto part = std::find_if(parts.begin(), parts.end(),
                                   [&](const AtlasPart& p) { return p.name == region.name; });
    if (part == parts.end()) return fail("region '" + region.name + "' has no picture");
    if (region.width == 0) region.width = part->picture.width();
    if (region.height == 0) region.height = part->picture.height();
  }
  if (const std::string problem = validate_skeleton(skeleton); !problem.empty())
    return fail(problem);
  const auto atlas = pack_atlas(parts);
  if (!atlas) return fail("the parts do not fit one atlas page (or two share a name)");
  const std::vector<std::uint8_t> page = draw_atlas_page(*atlas, parts).png();
  if (page.empty()) return fail("cannot encode the atlas page");

  // The first failed write stops the ones after it.
  const bool ok =
      build.out.write(stem + ".png", page) != WriteOutcome::failed &&
      build.out.write(stem + ".atlas", atlas_text(page_name, *atlas)) != WriteOutcome::failed &&
      build.out.write(json_path, skeleton_json(skeleton).dump(1) + "\n") != WriteOutcome::failed;
  return ok;
}

}  // namespace wk::assetgen
