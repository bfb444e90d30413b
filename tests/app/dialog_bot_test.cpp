// The exit dialog through the bot, as a parent meets it on the menu: the back key opens it, and
// answering it either ends the game after a goodbye line or lets play go on.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace {

nlohmann::json run_bot(const std::string& args, int* exit_code) {
  const std::string command = std::string(WORKSHOP_BOT) + " --quiet " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return nlohmann::json();
  std::array<char, 4096> buffer{};
  std::string out;
  while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  const int status = pclose(pipe);
  *exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  const size_t last = out.rfind('\n');
  return nlohmann::json::parse(out.substr(last == std::string::npos ? 0 : last + 1), nullptr,
                               false);
}

bool heard_goodbye(const nlohmann::json& sounds) {
  for (const auto& s : sounds)
    if (s.get<std::string>().rfind("en/goodbye_", 0) == 0) return true;
  return false;
}

// The back key well after the menu has settled, then one answer to the exit dialog.
constexpr int back_frame = 120;
constexpr int answer_frame = 160;
constexpr int total_frames = 1500;

struct ExitAnswer {
  const char* what;
  std::string answer;  // touch-script lines from answer_frame on
  bool ends;
};

TEST(DialogBot, TheBackKeyOnTheMenuOpensExitAndQuittingEndsTheGameAfterTheGoodbye) {
  const auto tap = [](int x, int y) {
    std::ostringstream lines;
    lines << "{\"frame\":" << answer_frame << ",\"finger\":0,\"press\":[" << x << ',' << y
          << "]}\n{\"frame\":" << answer_frame + 2 << ",\"finger\":0,\"release\":[" << x << ',' << y
          << "]}\n";
    return lines.str();
  };
  const ExitAnswer answers[] = {
      {"the OK button", tap(512, 407), true},
      {"the back key again", "{\"frame\":" + std::to_string(answer_frame) + ",\"key\":\"back\"}\n",
       true},
      {"the dark layer", tap(40, 40), false},
  };
  for (const ExitAnswer& a : answers) {
    SCOPED_TRACE(a.what);
    wk::testing::TempDir dir;
    std::ofstream(dir.path() / "setting.json") << R"({"lang":"en","intro_enable":0})";
    const auto script = dir.path() / "touches.jsonl";
    std::ofstream(script) << "{\"frame\":" << back_frame << ",\"key\":\"back\"}\n" << a.answer;
    int code = -1;
    const nlohmann::json r =
        run_bot(std::string("--data ") + WORKSHOP_DATA + " --storage " + dir.path().string() +
                    " --touches " + script.string() + " --frames " + std::to_string(total_frames),
                &code);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(code, 0) << r;
    EXPECT_EQ(r["screen"], "rm_menu");
    EXPECT_EQ(r["errors"], 0);
    EXPECT_EQ(r["ended"], a.ends) << r;
    EXPECT_EQ(heard_goodbye(r["sounds"]), a.ends) << r["sounds"];
    if (a.ends) {
      // Not at the answer, but once the goodbye line has been said.
      EXPECT_GT(r["frames"].get<int>(), answer_frame + 30);
      EXPECT_LT(r["frames"].get<int>(), total_frames);
    } else {
      EXPECT_EQ(r["frames"], total_frames);
    }
  }
}

}  // namespace
