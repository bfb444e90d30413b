// The program's icon at every size of the icon theme: square at its size, a rounded tile (clear
// corners, solid middle) with the bear drawn on it, even at 16 pixels.
#include <gtest/gtest.h>

#include <set>

#include "content/app_icon.h"
#include "kit_run.h"

namespace wk::assetgen {
namespace {

class IconContent : public KitRun<IconContent> {
 protected:
  static void SetUpTestSuite() { run_kit({"icons"}); }
};

TEST_F(IconContent, EverySizeIsASquareRoundedTileWithTheBearOnIt) {
  for (const int size : app_icon_sizes) {
    SCOPED_TRACE(size);
    const Pixels p = picture(app_icon_path(size));
    ASSERT_EQ(p.width, size);
    ASSERT_EQ(p.height, size);
    auto alpha = [&](int x, int y) { return p.rgba[(static_cast<size_t>(y) * size + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(size - 1, size - 1), 0);
    EXPECT_EQ(alpha(size / 2, size / 2), 255);
    EXPECT_EQ(alpha(size / 2, size / 16), 255);  // the tile runs up to near the edge
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
      if (p.rgba[i + 3] == 255)
        colours.insert(p.rgba[i] << 16 | p.rgba[i + 1] << 8 | p.rgba[i + 2]);
    EXPECT_GE(colours.size(), 20u) << "a blank tile";
  }
}

}  // namespace
}  // namespace wk::assetgen
