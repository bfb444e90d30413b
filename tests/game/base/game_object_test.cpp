// A game object reaches the game its engine runs, and says so plainly when the engine runs none.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/game.h"
#include "game/game_object.h"
#include "platform/headless/headless_platform.h"
#include "runtime/engine.h"
#include "support/temp_dir.h"

namespace wk {
namespace {

TEST(GameObject, ReachesTheGameItsEngineRunsAndRefusesAnEngineWithoutOne) {
  testing::TempDir data, storage;
  HeadlessPlatform platform(data.path(), storage.path());
  Engine engine(platform.platform(), 1);
  engine.scene().register_screen({"rm_fixture", {1024, 575}, nullptr});
  engine.scene().request_screen("rm_fixture");
  engine.scene().apply_screen_change();

  auto& orphan = engine.scene().create_at<game::GameObject>({0, 0});
  EXPECT_EQ(game::Game::of(engine), nullptr);
  EXPECT_THROW(orphan.game(), std::logic_error);
  EXPECT_THROW(orphan.globals(), std::logic_error);
  orphan.destroy();

  {
    game::Game game(engine, game::GameOptions{.start_screen = "rm_fixture", .direct_start = true});
    EXPECT_EQ(game::Game::of(engine), &game);
    auto& object = engine.scene().create_at<game::GameObject>({0, 0});
    EXPECT_EQ(&object.game(), &game);
    EXPECT_EQ(&object.globals(), &game.globals);
  }
  // The game took its objects with it and left the engine without a game.
  EXPECT_EQ(game::Game::of(engine), nullptr);
  EXPECT_TRUE(engine.scene().live_objects().empty());
}

}  // namespace
}  // namespace wk
