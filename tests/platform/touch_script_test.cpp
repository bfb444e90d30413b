// Reading touch scripts: good lines become events, bad lines are skipped with one line each.
#include <gtest/gtest.h>

#include "platform/headless/scripted_input.h"
#include "platform/touch_script.h"
#include "support/log_capture.h"

namespace wk {
namespace {

// Feeds short JSON-lines texts to parse_touch_script and checks the events and the number of
// skipped lines, then loads a parsed script into ScriptedInput and polls it frame by frame. The
// parsed events also go through format_touch_event and back, which holds writer and reader to one
// line format. LogCapture counts the warnings that go with skipped lines.
TEST(TouchScript, ReadsPressMoveReleaseAndKeys) {
  TouchScript s = parse_touch_script(
      "{\"frame\":120,\"finger\":0,\"press\":[512,300]}\n"
      "{\"frame\":125,\"finger\":0,\"move\":[560,310]}\n"
      "\n"
      "{\"frame\":130,\"finger\":0,\"release\":[600,320]}\r\n"
      "{\"frame\":140,\"key\":\"back\"}\n");
  // Five lines give four events: the blank one is neither an event nor a skipped line, and the
  // \r\n ending is accepted.
  ASSERT_EQ(s.events.size(), 4u);
  EXPECT_EQ(s.skipped_lines, 0);
  EXPECT_EQ(s.events[0].kind, TouchEvent::Kind::press);
  EXPECT_EQ(s.events[0].position, (Vec2{512, 300}));
  EXPECT_EQ(s.events[2].kind, TouchEvent::Kind::release);
  EXPECT_EQ(s.events[3].kind, TouchEvent::Kind::key);
  EXPECT_EQ(s.events[3].key, Key::back);
  for (const TouchEvent& e : s.events)
    EXPECT_EQ(parse_touch_script(format_touch_event(e)).events.size(), 1u);
}

TEST(TouchScript, MalformedLinesAreSkippedWithOneWarningEach) {
  testing::LogCapture logs;
  const char* bad[] = {
      "{\"frame\":1,\"finger\":0,\"press\":[1,2]",  // cut short
      "not json at all",
      "[1,2,3]",
      "{\"finger\":0,\"press\":[1,2]}",  // no frame
      "{\"frame\":-4,\"finger\":0,\"press\":[1,2]}",
      "{\"frame\":1,\"finger\":7,\"press\":[1,2]}",  // only fingers 0 to 4
      "{\"frame\":1,\"finger\":0,\"press\":[1]}",
      "{\"frame\":1,\"finger\":0,\"press\":[\"a\",2]}",
      "{\"frame\":1,\"finger\":0,\"press\":[1,2],\"release\":[1,2]}",
      "{\"frame\":1,\"finger\":0}",
      "{\"frame\":1,\"key\":\"escape\"}",
      "{\"frame\":1.5,\"key\":\"back\"}",
      "{\"frame\":1,\"finger\":0,\"press\":[1e300,2]}",
  };
  std::string text = "{\"frame\":3,\"key\":\"right\"}\n";
  for (const char* line : bad) text += std::string(line) + "\n";
  TouchScript s = parse_touch_script(text);
  EXPECT_EQ(s.events.size(), 1u);
  EXPECT_EQ(s.skipped_lines, static_cast<int>(std::size(bad)));
  EXPECT_EQ(logs.count(LogLevel::warning, "touch script line"), std::size(bad));
  EXPECT_EQ(logs.count(LogLevel::warning, "line 2 skipped"), 1u);
}

TEST(ScriptedInput, EventsArriveOnTheirFrame) {
  ScriptedInput input;
  input.load(
      parse_touch_script("{\"frame\":3,\"finger\":1,\"press\":[10,20]}\n{\"frame\":5,\"finger\":1,"
                         "\"release\":[12,20]}"));
  // The first poll is frame 1, so the press of frame 3 must show in the third poll and not before.
  InputFrame f1 = input.poll();
  InputFrame f2 = input.poll();
  InputFrame f3 = input.poll();
  EXPECT_FALSE(f1.fingers[1].pressed || f2.fingers[1].pressed);
  EXPECT_TRUE(f3.fingers[1].pressed);
  EXPECT_TRUE(f3.fingers[1].down);
  // Frame 4 has no event: pressed lasts one poll, while down holds until the release.
  InputFrame f4 = input.poll();
  EXPECT_FALSE(f4.fingers[1].pressed);
  EXPECT_TRUE(f4.fingers[1].down);
  InputFrame f5 = input.poll();
  EXPECT_TRUE(f5.fingers[1].released);
  EXPECT_FALSE(f5.fingers[1].down);
  // The position is the release's own, x 12, not the 10 of the press.
  EXPECT_EQ(f5.fingers[1].position, (Vec2{12, 20}));
}

}  // namespace
}  // namespace wk
