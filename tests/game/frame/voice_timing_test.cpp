// Every place the game speaks, with the time its line has there: until the next line that would
// take over from it, or, where the game waits for the line (a presentation, a task before its
// objects can be touched, the praise before the curtain), how long a child is kept waiting. The
// times come from the game's own timings; the lengths from the spoken files of every language as
// the asset kit made them (English in the data folder, the others in their packs).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/frame/voice_lines_table.h"
#include "game/language/voice_texts/voice_texts_table.h"
#include "game/menu/characters_table.h"
#include "game/menu/menu_table.h"
#include "game/parents/parents_table.h"
#include "game/ui/dialogs/dialogs_table.h"
#include "game/workshop/packaging/pack_table.h"
#include "game/workshop/solid/solid_details_table.h"
#include "game/workshop/solid/solid_parts_table.h"
#include "game/workshop/solid/solid_toy_table.h"
#include "game/workshop/stuffed/fabric_table.h"
#include "game/workshop/stuffed/filling_table.h"
#include "game/workshop/stuffed/pattern_table.h"
#include "game/workshop/stuffed/sewing_table.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "platform/ogg_info.h"
#include "platform/packs/pack_archive.h"

namespace wk::game {
namespace {

namespace fs = std::filesystem;

constexpr double fps = 60;
double seconds(int frames) {
  return frames / fps;
}
// A hint's line starts when the fairy has shown up ("help_start" at one and a half times speed).
constexpr double fairy_line_delay = fairy_help_start_seconds / 1.5;
// The master's line starts after "start_speak" and the murmur's 20 frames of fading.
constexpr double master_line_delay = master_start_speak_seconds + 20 / fps;
// A line has to end this much before its time is up.
constexpr double margin = 0.2;

// How long the game keeps a child waiting on a line it waits for.
constexpr double wait_introduction = 13;  // the hall's introduction, with touch frozen
constexpr double wait_presentation = 6;   // the master presents the toy, then the curtain
constexpr double wait_task = 7;           // a task before its boxes, toy or rolls can be touched
constexpr double wait_praise = 3.5;       // the praise before the curtain
constexpr double wait_feedback = 5;       // what the fabric choice says about the colour
constexpr double wait_goodbye = 4;        // the game closes once it is said
constexpr double wait_parents = 4.5;      // the parents' corner's welcome

struct VoiceSlot {
  std::string where;
  std::vector<std::string> lines;
  double seconds;
  std::string until;
};

std::vector<std::string> numbered(std::string_view prefix, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) out.push_back(std::string(prefix) + std::to_string(i));
  return out;
}

std::vector<VoiceSlot> voice_slots() {
  std::vector<VoiceSlot> slots{
      {"hall, first start: the greeting",
       {std::string(greeting_first)},
       seconds(intro_delay_first_frames - greeting_delay_frames) + fairy_line_delay,
       "the introduction's line (which waits for it if need be)"},
      {"hall, later starts: the greeting",
       {std::string(greeting_again)},
       seconds(first_hint_frames - greeting_delay_frames) + fairy_line_delay,
       "the first door hint"},
      {"hall: the fairy's introduction",
       {std::string(intro_line)},
       wait_introduction,
       "touch is frozen until it ends"},
      {"hall: the door hint",
       {std::string(door_hint_line)},
       seconds(hint_interval_frames),
       "the next door hint"},
      {"assembling: the task",
       {std::string(assemble_task_line)},
       seconds(assemble_after_release_frames) + fairy_line_delay,
       "the first hint after a release"},
      {"painting: the task",
       {std::string(paint_task_line)},
       seconds(paint_first_hint_frames) + fairy_line_delay,
       "the first hint"},
      {"painting: the hint",
       {std::string(paint_hint_line)},
       seconds(paint_hint_frames),
       "the next hint"},
      {"packaging: the master's three steps",
       {std::string(pack_line_box), std::string(pack_line_toy), std::string(pack_line_tap)},
       wait_task,
       "the boxes or the toy become touchable when it ends"},
      {"packaging: the hints",
       {std::string(pack_hint_box), std::string(pack_hint_toy), std::string(pack_hint_tap)},
       seconds(pack_hint_after_open_frames),
       "the next hint"},
      {"fabric choice: the task",
       {std::string(fabric_line_task)},
       wait_task,
       "the rolls come when it ends"},
      {"fabric choice: the hint",
       {std::string(fabric_line_repeat)},
       seconds(fabric_hint_frames),
       "the next hint, shown whether or not she is still there"},
      {"fabric choice: right or wrong colour",
       {std::string(fabric_line_right), std::string(fabric_line_wrong)},
       wait_feedback,
       "the next-stage button's curtain waits for it"},
      {"pattern: the master's laying and cutting lines, and the same lines as hints",
       {std::string(pattern_line_lay), std::string(pattern_line_cut)},
       seconds(pattern_first_hint_frames) + fairy_line_delay - master_line_delay,
       "the first hint after a press"},
      {"sewing: the task",
       {std::string(sewing_line_task)},
       seconds(sewing_release_hint_frames) + fairy_line_delay,
       "the first hint after the finger leaves the machine"},
      {"sewing: the hint",
       {std::string(sewing_line_repeat)},
       seconds(sewing_release_hint_frames),
       "the next hint after a release"},
      {"filling and decorating: the tasks and hints",
       {std::string(fill_line_task), std::string(fill_line_repeat), std::string(deco_line_task),
        std::string(deco_line_repeat)},
       seconds(fill_after_action_frames),
       "the next hint after a drop"},
      {"the closing praise (assembling, painting, packaging, pattern, sewing, filling)",
       numbered(fill_praise_prefix, fill_praise_count), wait_praise, "the curtain waits for it"},
      {"the exit dialog's goodbye", numbered(dlg_goodbye_prefix, dlg_goodbye_count), wait_goodbye,
       "the game closes when it ends"},
      {"the parents' corner",
       {std::string(parental_welcome_line)},
       wait_parents,
       "nothing cuts it; grown-ups are kept waiting"},
  };
  VoiceSlot solid{"solid toy choice: the master's presentation",
                  {},
                  wait_presentation,
                  "the curtain comes when it ends"};
  for (const auto& toy : solid_toys) solid.lines.push_back(std::string(toy.presentation_line));
  VoiceSlot stuffed{"stuffed toy choice: the master's presentation",
                    {},
                    wait_presentation,
                    "the curtain comes when it ends"};
  for (const auto& toy : stuffed_toys) stuffed.lines.push_back(std::string(toy.presentation_line));
  VoiceSlot details{"assembling: the fairy's hint at a detail",
                    {},
                    seconds(assemble_after_release_frames),
                    "the next hint after a release"};
  std::set<std::string> hints;
  for (const auto& toy : solid_toy_details)
    for (const auto& d : toy.details) hints.insert(std::string(d.hint));
  details.lines.assign(hints.begin(), hints.end());
  slots.push_back(solid);
  slots.push_back(stuffed);
  slots.push_back(details);
  return slots;
}

// Seconds of every line of every language, as spoken into the data folder and the packs.
using Lengths = std::map<std::string, std::map<std::string, double>>;

std::optional<double> ogg_seconds(const std::vector<std::uint8_t>& bytes) {
  const auto info = read_ogg_info(bytes);
  if (!info) return std::nullopt;
  return info->seconds;
}

Lengths spoken_lengths(std::vector<std::string>& problems) {
  Lengths out;
  const fs::path data = WORKSHOP_DATA;
  for (const VoiceLineSpec& line : voice_lines) {
    const fs::path file = data / "en" / (std::string(line.name) + ".ogg");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (auto s = ogg_seconds(bytes)) {
      out["en"][std::string(line.name)] = *s;
    } else {
      problems.push_back("unreadable " + file.string());
    }
  }
  const fs::path packs = (data / ".." / "packs").lexically_normal();
  for (const LanguageVoiceLines& language : pack_voice_lines) {
    const std::string code(language.code);
    const fs::path archive = packs / (code + std::string(pack_archive_suffix));
    std::string error;
    const auto index = read_tar_index(archive, error);
    if (!index) {
      problems.push_back(archive.string() + ": " + error);
      continue;
    }
    std::ifstream in(archive, std::ios::binary);
    for (const TarEntry& entry : *index) {
      std::vector<std::uint8_t> bytes(entry.size);
      in.seekg(static_cast<std::streamoff>(entry.offset));
      in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      std::string name = entry.name;
      if (name.ends_with(".ogg")) name.resize(name.size() - 4);
      if (auto s = ogg_seconds(bytes)) {
        out[code][name] = *s;
      } else {
        problems.push_back("unreadable " + code + "/" + entry.name);
      }
    }
  }
  return out;
}

// Read once for the whole suite.
const Lengths& spoken(std::vector<std::string>& problems) {
  static std::vector<std::string> found;
  static const Lengths all = spoken_lengths(found);
  problems = found;
  return all;
}

TEST(VoiceSlots, EveryLineOfTheGameHasItsPlace) {
  std::set<std::string> placed;
  for (const VoiceSlot& slot : voice_slots()) {
    EXPECT_GT(slot.seconds, 1.0) << slot.where;
    for (const std::string& line : slot.lines) {
      placed.insert(line);
      EXPECT_FALSE(voice_text("en", line).empty()) << slot.where << ": no line " << line;
    }
  }
  for (const VoiceLineSpec& line : voice_lines)
    EXPECT_TRUE(placed.count(std::string(line.name))) << line.name << " is played nowhere here";
}

TEST(VoiceSlots, EveryLineFitsItsTimeInEveryLanguage) {
  std::vector<std::string> problems;
  const Lengths& all = spoken(problems);
  for (const std::string& p : problems) ADD_FAILURE() << p;
  ASSERT_EQ(all.size(), pack_voice_lines.size() + 1) << "a language was not spoken";
  for (const VoiceSlot& slot : voice_slots()) {
    for (const auto& [code, lines] : all) {
      for (const std::string& line : slot.lines) {
        auto it = lines.find(line);
        if (it == lines.end()) {
          ADD_FAILURE() << code << "/" << line << " was not spoken";
          continue;
        }
        EXPECT_LE(it->second + margin, slot.seconds)
            << code << "/" << line << " lasts " << it->second << " s; " << slot.where
            << " gives it " << slot.seconds << " s (until " << slot.until << "): \""
            << voice_text(code, line) << "\"";
      }
    }
  }
}

// The same lines take about as long in every language: a language that runs long is spoken
// faster, so no child waits twice as long for the same instruction.
TEST(VoiceSlots, EveryLanguageKeepsCloseToTheEnglishLength) {
  std::vector<std::string> problems;
  const Lengths& all = spoken(problems);
  ASSERT_TRUE(all.count("en"));
  const auto& en = all.at("en");
  double en_total = 0;
  for (const auto& [name, s] : en) en_total += s;
  for (const auto& [code, lines] : all) {
    double total = 0;
    for (const auto& [name, s] : lines) total += s;
    EXPECT_LE(total, 1.15 * en_total) << code << ": " << total << " s against " << en_total << " s";
    EXPECT_GE(total, 0.75 * en_total)
        << code << " is rushed: " << total << " s against " << en_total << " s";
  }
}

}  // namespace
}  // namespace wk::game
