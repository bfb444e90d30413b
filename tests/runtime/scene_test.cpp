// The scene and the frame loop: when objects join and leave, timers, draw order, screen changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "runtime/engine.h"
#include "support/temp_dir.h"

namespace wk {
namespace {

// An object whose events are filled in by the test and that writes what happened to a journal.
struct Probe : Object {
  explicit Probe(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
  void on_create() override { note("create"); }
  void on_step() override {
    // Written before the hook runs, so the step is on record whatever the hook then does to the
    // object or the screen.
    note("step");
    if (step) step(*this);
  }
  void on_timer(int t) override {
    // The frame number is part of the entry, as in "p:timer3@5", so a test can ask for the exact
    // frame a timer fired on.
    note("timer" + std::to_string(t) + "@" + std::to_string(engine().frame()));
  }
  void on_screen_start() override { note("start"); }
  void on_screen_end() override { note("end"); }
  void on_destroy() override { note("destroy"); }
  void note(const std::string& what) {
    // A null journal is allowed and records nothing; HandleOutlivingTheEngineReadsEmpty makes its
    // probe that way.
    if (journal) journal->push_back(name + ":" + what);
  }
  std::string name;
  std::vector<std::string>* journal;
  // May stay empty. It is handed the probe itself, so a test can use counter without capturing the
  // object.
  std::function<void(Probe&)> step;
  int counter = 0;
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() : platform(data.path(), storage.path()), engine(platform.platform(), 1) {
    add_screen("rm_a");
    add_screen("rm_b");
    engine.scene().request_screen("rm_a");
    // A request alone does not change the screen. Applying it here makes rm_a current before the
    // test starts, without running a frame.
    engine.scene().apply_screen_change();
  }
  void add_screen(const std::string& name) {
    engine.scene().register_screen({name, {1024, 575}, [this, name](Engine&) {
                                      if (auto it = builders.find(name); it != builders.end())
                                        it->second();
                                    }});
  }
  Probe& make(const std::string& name, float depth = -1) {
    return engine.scene().create<Probe>({0, 0}, depth, name, &journal);
  }
  size_t count(const std::string& entry) const {
    // Whole entries are compared, so a timer entry matches only with its frame number.
    return std::count(journal.begin(), journal.end(), entry);
  }

  // Members are built in this order and destroyed in reverse: the platform needs the directories'
  // paths and the engine needs the platform, so each must come after what it uses.
  testing::TempDir data, storage;
  HeadlessPlatform platform;
  Engine engine;
  std::vector<std::string> journal;
  std::map<std::string, std::function<void()>> builders;
};

TEST_F(SceneTest, ObjectCreatedInAStepRunsItsCreateAtOnceAndStepsFromTheNextFrame) {
  Probe& parent = make("parent");
  parent.step = [&](Probe& self) {
    // The counter limits this to the first step; otherwise a further child would be made in every
    // frame.
    if (self.counter++ == 0) make("child");
  };
  engine.run_frame();
  EXPECT_EQ(count("child:create"), 1u);
  // The child was made while the frame's steps were running, and that round does not take it in.
  EXPECT_EQ(count("child:step"), 0u);
  engine.run_frame();
  EXPECT_EQ(count("child:step"), 1u);
}

TEST_F(SceneTest, ObjectRemovedInAStepIsNotSteppedAgainAndItsHandleEmptiesAtOnce) {
  // The killer is made first and so steps first; the victim is gone before its own turn in the
  // same frame.
  Probe& killer = make("killer");
  Probe& victim = make("victim");
  Handle<Probe> victim_handle = engine.scene().handle_of(victim);
  bool handle_empty_inside_step = false;
  killer.step = [&](Probe&) {
    if (Probe* v = victim_handle.get()) v->destroy();
    // Read inside the step, because the handle must be empty as soon as destroy() returns, not
    // just once the frame is over.
    handle_empty_inside_step = !victim_handle;
  };
  engine.run_frame();
  EXPECT_TRUE(handle_empty_inside_step);
  EXPECT_EQ(count("victim:destroy"), 1u);
  EXPECT_EQ(count("victim:step"), 0u);
  EXPECT_EQ(engine.scene().count<Probe>(), 1u);
}

TEST_F(SceneTest, HandleStaysEmptyWhenItsSlotIsReused) {
  Probe& first = make("first");
  Handle<Probe> old = engine.scene().handle_of(first);
  first.destroy();
  // The frame lets the scene finish the removal, so that the second probe can take the freed slot.
  // A handle that remembered nothing but the slot would then find the wrong object.
  engine.run_frame();
  Probe& second = make("second");
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_EQ(engine.scene().handle_of(second).get(), &second);
}

TEST_F(SceneTest, HandleOutlivingTheEngineReadsEmpty) {
  // Declared outside the block, so it is still there after the engine and its scene are destroyed
  // at the closing brace.
  Handle<Probe> outliving;
  {
    testing::TempDir d, s;
    HeadlessPlatform p(d.path(), s.path());
    Engine e(p.platform(), 1);
    e.scene().register_screen({"rm_x", {1024, 575}, nullptr});
    e.scene().request_screen("rm_x");
    e.scene().apply_screen_change();
    Probe& probe = e.scene().create<Probe>({0, 0}, 0, "p", nullptr);
    outliving = e.scene().handle_of(probe);
    EXPECT_TRUE(outliving);
  }
  EXPECT_FALSE(outliving);
}

TEST_F(SceneTest, TimersFireExactlyTheirFrameCountAfterBeingSet) {
  Probe& p = make("p");
  const auto set_at = engine.frame();
  p.set_timer(3, 5);
  p.step = [](Probe& self) {
    // The counter is 1 on the second step, in frame set_at + 2, so a timer of one frame fires in
    // set_at + 3.
    if (self.counter++ == 1) self.set_timer(7, 1);  // set during a step: fires in the next frame
  };
  // Four frames are one short of the timer's five, so it must not have fired yet.
  for (int i = 0; i < 4; ++i) engine.run_frame();
  EXPECT_EQ(count("p:timer3@" + std::to_string(set_at + 5)), 0u);
  for (int i = 0; i < 6; ++i) engine.run_frame();
  EXPECT_EQ(count("p:timer3@" + std::to_string(set_at + 5)), 1u);
  EXPECT_EQ(count("p:timer7@" + std::to_string(set_at + 3)), 1u);
  // Counts timer entries of any number over the ten frames: two in total means neither timer fired
  // early or repeated.
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                          [](auto& s) { return s.find("timer") != std::string::npos; }),
            2);
}

TEST_F(SceneTest, SmallerDepthIsDrawnLater) {
  // Three objects with pictures at depths 5, -3 and 0, created in that order.
  Pixels px{2, 2, std::vector<std::uint8_t>(16, 255)};
  for (auto [name, depth] :
       {std::pair{"five", 5.0f}, std::pair{"minus_three", -3.0f}, std::pair{"zero", 0.0f}}) {
    Probe& p = make(name, depth);
    p.picture = engine.pictures().from_pixels(px, name);
  }
  engine.run_frame();
  std::vector<std::string> order;
  for (const DrawRecord& r : platform.renderer.last_frame_on(engine.frame_surface()))
    order.push_back(r.name);
  // Made as five, minus_three, zero but drawn from the largest depth to the smallest, so depth
  // decides and not the order of making.
  EXPECT_EQ(order, (std::vector<std::string>{"five", "zero", "minus_three"}));
}

// At equal depth the later made is drawn over the earlier, and a kept screen that comes back
// keeps that order against an object made afterwards that lasted across (the pause's own object
// over the stage it kept); touch dispatch asks the same order (Scene::drawn_over).
TEST_F(SceneTest, EqualDepthsStackInTheOrderMadeAlsoOnAKeptScreenThatComesBack) {
  Pixels px{2, 2, std::vector<std::uint8_t>(16, 255)};
  auto drawn = [&] {
    std::vector<std::string> order;
    for (const DrawRecord& r : platform.renderer.last_frame_on(engine.frame_surface()))
      order.push_back(r.name);
    return order;
  };
  for (const char* name : {"first", "second"})
    make(name, -20).picture = engine.pictures().from_pixels(px, name);
  engine.run_frame();
  Probe& later = make("later", -20);
  later.picture = engine.pictures().from_pixels(px, "later");
  // Lasting takes it along to rm_b while the other two stay behind on the kept rm_a.
  later.lasting = true;
  engine.run_frame();
  EXPECT_EQ(drawn(), (std::vector<std::string>{"first", "second", "later"}));
  engine.scene().request_screen("rm_b", {.preserve_current = true, .between = nullptr});
  engine.run_frame();
  engine.scene().request_screen("rm_a");
  engine.run_frame();
  // The change back happens at the end of the previous frame, so this is the first frame that
  // draws rm_a again.
  engine.run_frame();
  // Simply adding the returning objects after those already present would draw "first" and
  // "second" over "later".
  EXPECT_EQ(drawn(), (std::vector<std::string>{"first", "second", "later"}));
  const std::vector<Object*> stack = engine.scene().drawing_order();
  for (size_t i = 1; i < stack.size(); ++i) {
    // Neighbours are compared both ways: drawn_over must be true one way and false the other, even
    // at equal depths.
    EXPECT_TRUE(Scene::drawn_over(*stack[i], *stack[i - 1]));
    EXPECT_FALSE(Scene::drawn_over(*stack[i - 1], *stack[i]));
  }
}

TEST_F(SceneTest, ScreenChangeRequestedMidFrameHappensAtTheEndOfIt) {
  Probe& requester = make("requester");
  make("later");
  std::string screen_seen_by_later_step;
  requester.step = [&](Probe&) { engine.scene().request_screen("rm_b"); };
  // Index 1 is "later", made second, so its step runs after the request has been made in the same
  // frame.
  engine.scene().all<Probe>()[1]->step = [&](Probe&) {
    screen_seen_by_later_step = engine.scene().current_screen();
  };
  engine.run_frame();
  EXPECT_EQ(screen_seen_by_later_step, "rm_a");
  EXPECT_EQ(engine.scene().current_screen(), "rm_b");
  EXPECT_EQ(count("later:end"), 1u);
  // Neither probe is lasting, so both leave with rm_a.
  EXPECT_EQ(engine.scene().count<Probe>(), 0u);
}

TEST_F(SceneTest, LastingObjectsAreCarriedAcrossScreens) {
  Probe& keeper = make("keeper");
  keeper.lasting = true;
  make("local");
  engine.scene().request_screen("rm_b");
  engine.run_frame();
  EXPECT_EQ(engine.scene().count<Probe>(), 1u);
  // The keeper was made after rm_a had started, so its single start entry comes from arriving on
  // rm_b.
  EXPECT_EQ(count("keeper:start"), 1u);
}

TEST_F(SceneTest, PreservedScreenComesBackWithItsObjectsUnchanged) {
  Probe& stage = make("stage");
  stage.counter = 41;
  stage.pos = {123, 45};
  stage.set_timer(2, 10);
  // Taken before the screen is left: the handle must lead to the same object after the return.
  Handle<Probe> stage_handle = engine.scene().handle_of(stage);
  for (int i = 0; i < 3; ++i) engine.run_frame();
  engine.scene().request_screen("rm_b", {.preserve_current = true, .between = nullptr});
  engine.run_frame();
  EXPECT_TRUE(engine.scene().is_preserved("rm_a"));
  // Queries look at the current screen's objects; the kept stage is not counted while it is away.
  EXPECT_EQ(engine.scene().count<Probe>(), 0u);
  for (int i = 0; i < 30; ++i) engine.run_frame();  // time passes on the other screen
  EXPECT_EQ(count("stage:timer2@" + std::to_string(engine.frame())), 0u);
  engine.scene().request_screen("rm_a");
  engine.run_frame();
  Probe* back = stage_handle.get();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->counter, 41);
  EXPECT_EQ(back->pos, (Vec2{123, 45}));
  EXPECT_EQ(count("stage:create"), 1u);        // not made again
  // Three frames ran before the request and one more on rm_a up to the change, leaving 6 of 10;
  // the thirty frames on rm_b take nothing off.
  EXPECT_EQ(back->timer_left(2), 10 - 3 - 1);  // the timer stood still while away
  EXPECT_FALSE(engine.scene().is_preserved("rm_a"));
}

TEST_F(SceneTest, TypeQueriesFindDerivedTypes) {
  struct Special : Probe {
    using Probe::Probe;
  };
  make("plain");
  engine.scene().create<Special>({0, 0}, 0, "special", &journal);
  EXPECT_EQ(engine.scene().count<Probe>(), 2u);
  EXPECT_EQ(engine.scene().count<Special>(), 1u);
  // Asking for the base type finds both, and shows that the scene holds no further objects of its
  // own here.
  EXPECT_EQ(engine.scene().count<Object>(), 2u);
}

TEST_F(SceneTest, AsynchronousMessagesReachEveryObjectAtTheStartOfTheNextFrame) {
  // Messages and steps go into one list, so their order within a frame can be checked.
  struct Listener : Object {
    void on_async(const AsyncMessage& m) override { ids.push_back(m.value("id", "")); }
    void on_step() override { ids.push_back("step"); }
    std::vector<std::string> ids;
  };
  Listener& a = engine.scene().create<Listener>({0, 0}, 0);
  Listener& b = engine.scene().create<Listener>({0, 0}, 0);
  engine.run_frame();
  // The platform's message is queued before the game's, yet must arrive after it, so the order
  // does not come from the time of posting.
  platform.extensions.push_message({{"id", "pack_state"}});
  engine.post_message({{"id", "consent"}});
  engine.run_frame();
  // The game's own messages come first, then those the platform queued since the last frame.
  EXPECT_EQ(a.ids, (std::vector<std::string>{"step", "consent", "pack_state", "step"}));
  EXPECT_EQ(b.ids, a.ids);
}

TEST_F(SceneTest, LostFrameSurfaceIsMadeAgain) {
  Probe& p = make("p", 0);
  Pixels px{2, 2, std::vector<std::uint8_t>(16, 255)};
  p.picture = engine.pictures().from_pixels(px, "dot");
  engine.run_frame();
  // Drops the render targets between two frames; the next frame has to notice and make its surface
  // again before drawing.
  platform.renderer.lose_targets();
  engine.run_frame();
  // The surface is asked for anew, as the one made again may have a different number.
  EXPECT_TRUE(platform.renderer.target_exists(engine.frame_surface()));
  ASSERT_EQ(platform.renderer.last_frame_on(engine.frame_surface()).size(), 1u);
  EXPECT_EQ(platform.renderer.last_frame_on(engine.frame_surface())[0].name, "dot");
}

}  // namespace
}  // namespace wk
