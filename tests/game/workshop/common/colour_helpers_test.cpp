// Colour names into colours: the painting stage's paints and the fabric choice's fabrics.
#include <gtest/gtest.h>

#include "game/workshop/common/colour_helpers.h"

namespace wk::game {
namespace {

struct ColourCase {
  std::string_view name;
  Rgb paint;
  Rgb fabric;
};

TEST(ColourHelpers, NamesGiveTheirPaletteColours) {
  const ColourCase cases[] = {
      {"brown", {196, 96, 27}, {182, 87, 22}},
      {"grey", {145, 145, 145}, {180, 180, 180}},
      // Only the fabrics know the other spelling.
      {"gray", {238, 245, 253}, {180, 180, 180}},
      {"white", {250, 250, 250}, {230, 248, 252}},
      {"turquoise", {238, 245, 253}, {0, 198, 194}},
      {"yellow", {246, 213, 27}, {245, 222, 19}},
      {"Red", {238, 245, 253}, {241, 14, 14}},  // names match exactly
      {"", {238, 245, 253}, {241, 14, 14}},
  };
  for (const ColourCase& c : cases) {
    EXPECT_EQ(g8_solid_get_str_col(c.name), c.paint) << c.name;
    EXPECT_EQ(g8_get_str_col(c.name), c.fabric) << c.name;
  }
}

TEST(ColourHelpers, NoPaintReadsAsUnpainted) {
  for (const NamedColour& paint : solid_paint_palette)
    EXPECT_NE(g8_solid_get_str_col(paint.name), unpainted) << paint.name;
  EXPECT_NE(solid_paint_other, unpainted);
}

}  // namespace
}  // namespace wk::game
