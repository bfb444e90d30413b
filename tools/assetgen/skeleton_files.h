// Writes one skeleton's three files side by side: NAME.json, NAME.atlas and the page NAME.png.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "atlas_packer.h"
#include "build_context.h"
#include "skeleton_model.h"

namespace wk::assetgen {

// `json_path` ends in ".json"; the atlas and page take the same name. Regions without a size get
// the size of the part of the same name. False (with one error line) if the skeleton is not well
// formed, a region has no part, or the parts do not fit one page.
bool write_skeleton(BuildContext& build, std::string_view json_path, SkeletonModel skeleton,
                    const std::vector<AtlasPart>& parts);

}  // namespace wk::assetgen
