// The table of asset groups. A new stage adds its group here and its content under content/.
#include <array>

#include "asset_group.h"
#include "content/engine_test_assets.h"
#include "content/font_assets.h"

namespace wk::assetgen {

std::span<const AssetGroup> asset_groups() {
  static constexpr std::array<AssetGroup, 2> groups{{
      {"engine_test", "the engine test screen: backdrop, ball, target, star, pinwheel, tap, hello",
       engine_test_jobs},
      {"fonts", "Noto fonts for the game's scripts", font_jobs},
  }};
  return groups;
}

}  // namespace wk::assetgen
