// The grown-ups' side of the game played by the bot: the analytics log of both workshops, the age
// gate the consent service asks for, the update prompt, and the parents' gate and area.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct BotRun {
  int exit_code = -1;
  nlohmann::json result;
};

BotRun run_bot(const std::string& args) {
  const std::string command =
      std::string(WORKSHOP_BOT) + " --quiet --data " + WORKSHOP_DATA + " " + args + " 2>/dev/null";
  BotRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 1 << 16> buffer{};
  std::string last;
  while (fgets(buffer.data(), buffer.size(), pipe)) last = buffer.data();
  const int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  run.result = nlohmann::json::parse(last, nullptr, false);
  return run;
}

// A private folder with English chosen and the hall's introduction already seen.
class Storage {
 public:
  Storage() { std::ofstream(path() / "setting.json") << R"({"lang":"en","intro_enable":0})"; }
  const fs::path& path() const { return dir_.path(); }
  std::string arg() const { return "--storage " + path().string(); }
  std::string text(const std::string& name) const {
    std::ifstream in(path() / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  nlohmann::json json(const std::string& name) const {
    return nlohmann::json::parse(text(name), nullptr, false);
  }
  std::vector<std::string> lines(const std::string& name) const {
    std::vector<std::string> out;
    std::istringstream in(text(name));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  // Every analytics event; a line that does not parse fails the test.
  std::vector<nlohmann::json> events() const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : lines("analytics.jsonl")) {
      nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
      EXPECT_TRUE(e.is_object() && e.contains("event") && e["event"].is_string()) << line;
      out.push_back(std::move(e));
    }
    return out;
  }

 private:
  wk::testing::TempDir dir_;
};

fs::path write_script(const Storage& storage, const std::string& name,
                      const std::vector<std::string>& lines) {
  const fs::path file = storage.path() / name;
  std::ofstream out(file);
  for (const std::string& l : lines) out << l << "\n";
  return file;
}

std::string tap(int frame, int x, int y) {
  const std::string at = "[" + std::to_string(x) + "," + std::to_string(y) + "]";
  return R"({"frame":)" + std::to_string(frame) + R"(,"finger":0,"press":)" + at + "}\n" +
         R"({"frame":)" + std::to_string(frame + 3) + R"(,"finger":0,"release":)" + at + "}";
}

// The single key of a one-key object ({"a":...} -> "a"), or empty.
std::string first_key(const nlohmann::json& j) {
  return j.is_object() && j.size() == 1 ? j.begin().key() : std::string();
}

// The funnel's "enter" and "end" steps in log order, as "name enter" / "name end".
std::vector<std::string> funnel_steps(const std::vector<nlohmann::json>& events,
                                      const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : events) {
    if (e["event"] != "funnel") continue;
    const std::string name = first_key(e["params"]);
    if (name.rfind(prefix, 0) != 0) continue;
    out.push_back(name + " " + first_key(e["params"][name]));
  }
  return out;
}

std::vector<std::string> stage_round(const std::vector<std::string>& stages) {
  std::vector<std::string> out;
  for (const std::string& s : stages) {
    out.push_back(s + " enter");
    out.push_back(s + " end");
  }
  return out;
}

TEST(ParentsBot, AnalyticsOfBothWorkshopsParsesAndFollowsThePlay) {
  Storage storage;
  BotRun solid = run_bot(storage.arg() + " --frames 40000 --autoplay solid:4");
  ASSERT_EQ(solid.exit_code, 0) << solid.result;
  // The back key pauses the stuffed workshop's colouring for a while, then carries on: the first
  // key comes while the master presents the toy (before his curtain, which lets no key through),
  // the second one resumes the stage.
  const std::vector<std::string> pause_keys = {R"({"frame":600,"key":"back"})",
                                               R"({"frame":1300,"key":"back"})"};
  Storage probe;
  BotRun paused = run_bot(probe.arg() + " --frames 20000 --autoplay stuffed --until rm_pause" +
                          " --touches " + write_script(probe, "keys.jsonl", pause_keys).string());
  ASSERT_EQ(paused.result["screen"], "rm_pause") << "the script's back key must reach the pause";
  BotRun stuffed = run_bot(storage.arg() + " --frames 20000 --autoplay stuffed --touches " +
                           write_script(storage, "keys.jsonl", pause_keys).string());
  ASSERT_EQ(stuffed.exit_code, 0) << stuffed.result;
  ASSERT_EQ(stuffed.result["screen"], "rm_8_stuffed_0");

  const std::vector<nlohmann::json> events = storage.events();
  ASSERT_FALSE(events.empty());
  // Each run opens with its session and its number; split the log into the two runs.
  std::vector<std::vector<nlohmann::json>> runs;
  for (const auto& e : events) {
    if (e["event"] == "new_session") runs.emplace_back();
    ASSERT_FALSE(runs.empty()) << "an event before the session: " << e;
    runs.back().push_back(e);
  }
  ASSERT_EQ(runs.size(), 2u);
  for (size_t i = 0; i < runs.size(); ++i) {
    ASSERT_GE(runs[i].size(), 2u);
    EXPECT_EQ(runs[i][1], (nlohmann::json{{"event", "session_numb"},
                                          {"params", {{std::to_string(i + 1), ""}}}}));
  }

  // The solid workshop: entered once from the hall, then four toys stage by stage, and the
  // fifth toy's choice the run stopped on.
  std::vector<std::string> solid_expected = {"rm_1_solid_intro enter", "rm_1_solid enter",
                                             "rm_1_solid_intro end"};
  const std::vector<std::string> solid_stages = {"rm_1_solid_intro", "rm_1_solid_assembling",
                                                 "rm_1_solid_coloring", "rm_1_solid_packaging"};
  for (int toy = 0; toy < 4; ++toy) {
    std::vector<std::string> round = stage_round(solid_stages);
    solid_expected.insert(solid_expected.end(), round.begin() + (toy == 0 ? 2 : 0), round.end());
  }
  solid_expected.push_back("rm_1_solid_intro enter");
  EXPECT_EQ(funnel_steps(runs[0], "rm_1_solid"), solid_expected);
  EXPECT_TRUE(funnel_steps(runs[0], "rm_2_stuffed").empty());

  // The stuffed workshop: one toy through its six stages; the pause left its stage one visit.
  std::vector<std::string> stuffed_expected = {"rm_2_stuffed_intro enter", "rm_2_stuffed enter",
                                               "rm_2_stuffed_intro end"};
  const std::vector<std::string> rest =
      stage_round({"rm_2_stuffed_coloring", "rm_2_stuffed_cutting", "rm_2_stuffed_sewing",
                   "rm_2_stuffed_filling", "rm_2_stuffed_packaging"});
  stuffed_expected.insert(stuffed_expected.end(), rest.begin(), rest.end());
  stuffed_expected.push_back("rm_2_stuffed_intro enter");
  EXPECT_EQ(funnel_steps(runs[1], "rm_2_stuffed"), stuffed_expected);
  EXPECT_TRUE(funnel_steps(runs[1], "rm_1_solid").empty());

  // Pauses and the transitions between screens are never reported, neither on entry nor in the
  // ten-second counters.
  int ticks = 0;
  std::map<std::string, int> discovered;
  for (const auto& e : events) {
    const std::string text = e.dump();
    EXPECT_EQ(text.find("rm_pause"), std::string::npos) << text;
    EXPECT_EQ(text.find("rm_swap"), std::string::npos) << text;
    if (e["event"] == "session") ++ticks;
    if (e["event"] == "discovered") ++discovered[first_key(e["params"])];
  }
  // The lifetime counter lasts across runs and counts every ten-second report.
  EXPECT_GT(ticks, 0);
  EXPECT_NE(storage.text("metric.ini").find("lifetime_10sec=" + std::to_string(ticks)),
            std::string::npos)
      << storage.text("metric.ini") << " after " << ticks << " reports";
  for (const auto& [screen, times] : discovered) EXPECT_EQ(times, 1) << screen;
  EXPECT_EQ(discovered.count("rm_2_stuffed_sewing"), 1u);
  EXPECT_EQ(discovered.count("rm_1_solid_packaging"), 1u);
}

struct AgeCase {
  int row_y;  // where the finger taps the wheel: one row below or above the empty row
  int age;
  const char* state;
};

class ParentsBotAge : public ::testing::TestWithParam<AgeCase> {};

TEST_P(ParentsBotAge, ConsentAskShowsTheAgeGateAndTheYearReachesTheService) {
  const AgeCase& c = GetParam();
  // Without the consent service's word the hall comes straight away.
  Storage plain;
  BotRun hall = run_bot(plain.arg() + " --frames 200 --until rm_age_input");
  EXPECT_EQ(hall.result["screen"], "rm_menu");

  // The frame the age gate first shows, learned from a run of its own.
  Storage probe;
  BotRun gate = run_bot(probe.arg() + " --frames 200 --consent-ask --until rm_age_input");
  ASSERT_EQ(gate.result["screen"], "rm_age_input") << gate.result;
  EXPECT_EQ(gate.result["update_prompts"], 0) << "the hall left at once asks on its return";
  const int shown = gate.result["frames"].get<int>();

  Storage storage;
  // The year field opens the wheel; a tap on the row below or above the empty one brings that
  // year into the band; OK takes it and the confirm button sends it.
  const fs::path script = write_script(storage, "age.jsonl",
                                       {tap(shown + 16, 512, 287), tap(shown + 36, 512, c.row_y),
                                        tap(shown + 86, 575, 442), tap(shown + 116, 512, 427)});
  BotRun run = run_bot(storage.arg() + " --frames 400 --consent-ask --touches " + script.string());
  ASSERT_EQ(run.exit_code, 0) << run.result;
  EXPECT_EQ(run.result["screen"], "rm_menu");
  EXPECT_EQ(run.result["update_prompts"], 1);
  EXPECT_EQ(storage.json("consent_service.json"), (nlohmann::json{{"state", c.state}}));

  auto consent_reports = [&] {
    std::vector<nlohmann::json> out;
    for (const auto& e : storage.events())
      if (e["event"] == "ads_counter" && first_key(e["params"]) == "consent") out.push_back(e);
    return out;
  };
  const std::string age = std::to_string(c.age);
  bool age_reported = false;
  for (const auto& e : storage.events())
    if (e["event"] == "ads_counter" &&
        e["params"] == nlohmann::json{{"age_gate", {{"age_input", age}}}})
      age_reported = true;
  EXPECT_TRUE(age_reported) << "the age " << age << " is reported";
  ASSERT_EQ(consent_reports().size(), 1u);
  EXPECT_EQ(consent_reports()[0]["params"]["consent"], "unknown");

  // "consent_info" remembers the report: the next run is silent about it...
  const std::string info = storage.text("consent_info");
  EXPECT_NE(info.find("init=1"), std::string::npos) << info;
  ASSERT_EQ(run_bot(storage.arg() + " --frames 60").exit_code, 0);
  EXPECT_EQ(consent_reports().size(), 1u);
  EXPECT_EQ(storage.text("consent_info"), info);
  // ...and once it is cleared, the state the service now keeps is reported again.
  std::ofstream(storage.path() / "consent_info") << "[consent]\ninit=0\n";
  ASSERT_EQ(run_bot(storage.arg() + " --frames 60").exit_code, 0);
  ASSERT_EQ(consent_reports().size(), 2u);
  EXPECT_EQ(consent_reports()[1]["params"]["consent"], c.state);
  EXPECT_NE(storage.text("consent_info").find("init=1"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(ParentsBot, ParentsBotAge,
                         ::testing::Values(AgeCase{367, 14, "adult"}, AgeCase{207, 13, "child"}));

TEST(ParentsBot, UpdatePromptComesOnTheHallAndItsDismissalIsKept) {
  constexpr long long long_ago = 992342955;
  // A store without updates: asked once the hall is up, and the count starts again.
  Storage latest;
  BotRun first_frame = run_bot(latest.arg() + " --frames 300 --until rm_menu");
  EXPECT_EQ(first_frame.result["update_prompts"], 0) << "not on the hall's first frame";
  BotRun plain = run_bot(latest.arg() + " --frames 300");
  EXPECT_EQ(plain.result["update_prompts"], 1);
  nlohmann::json map = latest.json("upd.map");
  EXPECT_EQ(map["flexible_start"], 0) << map;
  EXPECT_EQ(map["last_showFlex"], long_ago) << map;

  // A newer version: the prompt is shown and dismissed, which the map keeps with its time...
  Storage storage;
  BotRun shown = run_bot(storage.arg() + " --frames 300 --update-available");
  ASSERT_EQ(shown.exit_code, 0) << shown.result;
  EXPECT_EQ(shown.result["update_prompts"], 1);
  map = storage.json("upd.map");
  ASSERT_TRUE(map.is_object());
  EXPECT_EQ(map["flexible_start"], 1) << map;
  // The device's clock, not "long ago" any more.
  EXPECT_GT(map["last_showFlex"].get<long long>(), long_ago) << map;
  // ...so the next run within two days does not ask again and leaves the map as it was.
  BotRun again = run_bot(storage.arg() + " --frames 300 --update-available");
  EXPECT_EQ(again.result["update_prompts"], 0);
  EXPECT_EQ(storage.json("upd.map"), map);
}

TEST(ParentsBot, RightAnswerOpensTheParentsAreaWhereSoundOffIsSavedAndHeld) {
  Storage storage;
  BotRun run = run_bot(storage.arg() + " --frames 1500 --autoplay parents --strict-assets");
  ASSERT_EQ(run.exit_code, 0) << run.result;
  EXPECT_EQ(run.result["screen"], "rm_parental");
  const auto& sounds = run.result["sounds"];
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "en/parent_corner"), sounds.end()) << sounds;
  const nlohmann::json settings = storage.json("setting.json");
  EXPECT_EQ(settings["sound"], 0) << settings;
  EXPECT_EQ(settings["music"], 0) << settings;
  // The next run keeps silent through the hall and into a workshop.
  BotRun next = run_bot(storage.arg() + " --frames 3000 --autoplay menu --until rm_8_solid_0");
  ASSERT_EQ(next.exit_code, 0) << next.result;
  EXPECT_EQ(next.result["screen"], "rm_8_solid_0");
  EXPECT_EQ(next.result["sounds"], nlohmann::json::array());
}

class ParentsBotGate : public ::testing::TestWithParam<const char*> {};

TEST_P(ParentsBotGate, ClosesTheGateAndStaysInTheHall) {
  Storage storage;
  // The plan ends the run once the gate has gone; a gate left open runs the frames out.
  BotRun run = run_bot(storage.arg() + " --frames 1500 --autoplay " + GetParam());
  ASSERT_EQ(run.exit_code, 0) << run.result;
  EXPECT_EQ(run.result["ended"], true) << run.result;
  EXPECT_EQ(run.result["screen"], "rm_menu");
  for (const auto& e : storage.events())
    EXPECT_EQ(e.dump().find("rm_parental"), std::string::npos) << e;
  EXPECT_EQ(storage.json("setting.json")["sound"], 1);
}

INSTANTIATE_TEST_SUITE_P(ParentsBot, ParentsBotGate,
                         ::testing::Values("parents:wrong", "parents:outside", "parents:back"));

}  // namespace
