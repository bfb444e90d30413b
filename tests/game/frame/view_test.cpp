// Fitting the design area to windows of many shapes.
#include <gtest/gtest.h>

#include "game/frame/view.h"
#include "game/game_object.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

struct ViewCase {
  Vec2 window;
  Vec2 visible;
  Vec2 corner;
  Vec2 presentation;
};

class ViewShapes : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewShapes, VisibleAreaAndPresentationFollowTheWindow) {
  const ViewCase& c = GetParam();
  Globals g;
  ASSERT_TRUE(compute_view(c.window, g));
  EXPECT_NEAR(g.game_width, c.visible.x, 0.1);
  EXPECT_NEAR(g.game_height, c.visible.y, 0.1);
  EXPECT_NEAR(g.view_x, c.corner.x, 0.1);
  EXPECT_NEAR(g.view_y, c.corner.y, 0.1);
  EXPECT_NEAR(g.display_w, c.presentation.x, 0.1);
  EXPECT_NEAR(g.display_h, c.presentation.y, 0.1);
  EXPECT_FLOAT_EQ(g.view_x_end, g.view_x + g.game_width);
  EXPECT_FLOAT_EQ(g.view_y_end, g.view_y + g.game_height);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ViewShapes,
    ::testing::Values(
        ViewCase{{1024, 575}, {1024, 575}, {0, 0}, {1024, 575}},             // the design itself
        ViewCase{{1920, 1080}, {1024, 576}, {0, -0.5f}, {1920, 1080}},       // 16:9
        ViewCase{{2400, 1080}, {1277.8f, 575}, {-126.9f, 0}, {2400, 1080}},  // 20:9 phone
        ViewCase{{2340, 1080}, {1245.8f, 575}, {-110.9f, 0}, {2340, 1080}},  // 19.5:9 phone
        ViewCase{{2048, 1536}, {1024, 768}, {0, -96.5f}, {2048, 1536}},      // 4:3 tablet
        ViewCase{{3000, 1000}, {1440, 575}, {-208, 0}, {2504.3f, 1000}},     // wider than allowed
        ViewCase{{1000, 1000},
                 {1024, 800},
                 {0, -112.5f},
                 {1000, 781.25f}},  // square: taller than allowed
        // A portrait window shows the landscape view, shrunk to fit inside it.
        ViewCase{{1080, 1920}, {1024, 576}, {0, -0.5f}, {1080, 607.5f}},
        ViewCase{{700, 900}, {1024, 796.4f}, {0, -110.7f}, {700, 544.4f}},
        ViewCase{{600, 2400}, {1440, 575}, {-208, 0}, {600, 239.6f}}));

TEST(View, ZeroSizedWindowLeavesTheViewAsItWas) {
  Globals g;
  ASSERT_TRUE(compute_view({2048, 1536}, g));
  const Globals before = g;
  EXPECT_FALSE(compute_view({0, 0}, g));
  EXPECT_FALSE(compute_view({800, 0}, g));
  EXPECT_EQ(g.game_height, before.game_height);
  EXPECT_EQ(g.view_y, before.view_y);
}

// In a tablet-shaped window the extra room shows above and below the design area, and a finger
// at the window's top edge lands above the design area's top.
class TabletWindow : public testing::GameFixture {
 protected:
  TabletWindow() : GameFixture({2048, 1536}) {}
};

TEST_F(TabletWindow, FingersMapIntoTheWidenedView) {
  open_screen("rm_view_test", nullptr);
  EXPECT_NEAR(engine->window_to_view({0, 0}).y, -96.5f, 0.01);
  EXPECT_NEAR(engine->window_to_view({2048, 1536}).x, 1024, 0.01);
  const Vec2 back = engine->window_to_view(engine->view_to_window({300, 200}));
  EXPECT_NEAR(back.x, 300, 1e-3);
  EXPECT_NEAR(back.y, 200, 1e-3);
}

TEST_F(TabletWindow, InterfaceObjectsPinToTheVisibleCorner) {
  struct pinned : GameObject {
    void on_end_step() override { fix_pos(); }
  };
  open_screen("rm_view_test", [](Game& g) { g.engine.scene().create<pinned>({70, 70}, 0); });
  frames(1);
  auto* p = scene().first<pinned>();
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->pos.y, 70 - 96.5f, 0.01);
  EXPECT_NEAR(p->pos.x, 70, 0.01);
}

}  // namespace
}  // namespace wk::game
