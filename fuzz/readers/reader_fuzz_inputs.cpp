// The reader fuzzers' checks. Files the readers would find on disk are given to them through an
// in-memory storage where the reader allows it, and through a folder in shared memory otherwise,
// so that a run is not slowed by the disk flushes the real writers make.
#include "reader_fuzz_inputs.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/analytics/metric_table.h"
#include "game/base/globals.h"
#include "game/frame/settings_store.h"
#include "game/frame/settings_table.h"
#include "game/game.h"
#include "game/language/lang_control.h"
#include "game/language/language_packs.h"
#include "game/parents/consent_table.h"
#include "game/screens.h"
#include "game/start.h"
#include "game/store/store_table.h"
#include "game/store/upd.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/scripted_extensions.h"
#include "platform/ini.h"
#include "platform/log.h"
#include "platform/ogg_info.h"
#include "platform/packs/pack_archive.h"
#include "platform/pixels.h"
#include "platform/storage.h"
#include "platform/text_raster.h"
#include "platform/touch_script.h"
#include "runtime/engine.h"

namespace wk::fuzz {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void broken(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "reader fuzz check failed: %s%s%s\n", what, detail.empty() ? "" : ": ",
               detail.c_str());
  std::abort();
}

void check(bool ok, const char* what, const std::string& detail = {}) {
  if (!ok) broken(what, detail);
}

std::string_view text_of(Input input) {
  return {reinterpret_cast<const char*>(input.data()), input.size()};
}

// The readers log every line they skip; thousands of runs a second must not print them.
void quiet_logs() {
  static const bool once = [] {
    set_log_sink([](LogLevel, std::string_view) {});
    set_log_threshold(LogLevel::error);
    return true;
  }();
  (void)once;
}

// Private files in memory: what the settings store reads and writes.
class MemoryStorage final : public Storage {
 public:
  std::optional<std::vector<std::uint8_t>> read_data(std::string_view) const override {
    return std::nullopt;
  }
  bool data_exists(std::string_view) const override { return false; }
  bool exists(std::string_view name) const override { return files.count(std::string(name)) > 0; }
  std::optional<std::string> read_text(std::string_view name) const override {
    auto it = files.find(std::string(name));
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool write_text(std::string_view name, std::string_view content) override {
    files[std::string(name)] = std::string(content);
    return true;
  }
  bool remove(std::string_view name) override { return files.erase(std::string(name)) > 0; }
  bool rename(std::string_view from, std::string_view to) override {
    auto it = files.find(std::string(from));
    if (it == files.end()) return false;
    files[std::string(to)] = it->second;
    files.erase(it);
    return true;
  }

  std::map<std::string, std::string> files;
};

// The folder of this process's own files, in shared memory where there is one (flushes cost
// nothing there); removed when the process ends.
const fs::path& scratch_root() {
  struct Root {
    Root() {
      std::error_code ec;
      const fs::path base =
          fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
      path = base / ("workshop-fuzz-" + std::to_string(::getpid()));
    }
    ~Root() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
    fs::path path;
  };
  static const Root root;
  return root.path;
}

// An empty folder under the scratch root.
fs::path scratch_folder(std::string_view name) {
  const fs::path folder = scratch_root() / std::string(name);
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  return folder;
}

// A headless game straight on a screen, with an empty data folder: every picture is missing,
// which the game absorbs, and the readers under test are all that meet the input.
struct GameRun {
  static constexpr std::string_view bare_screen = "rm_fuzz_bare";

  GameRun()
      : data(scratch_folder("game/data")),
        home(scratch_folder("game/home")),
        platform(std::make_unique<HeadlessPlatform>(data, home)),
        parts{platform->renderer, platform->audio,      platform->input,
              platform->storage,  platform->extensions, text,
              platform->device},
        engine(std::make_unique<Engine>(parts, 7)) {
    // A screen with nothing on it, for readers that need only the lasting objects.
    engine->scene().register_screen({std::string(bare_screen), {1024, 575}, nullptr});
  }
  ~GameRun() {
    game.reset();
    engine.reset();
    platform.reset();
    std::error_code ec;
    fs::remove_all(scratch_root() / "game", ec);
  }

  void start(std::string_view screen) {
    game = std::make_unique<game::Game>(
        *engine, game::GameOptions{.start_screen = std::string(screen), .direct_start = true});
    game->start();
  }
  std::optional<std::string> read(std::string_view name) const {
    return platform->storage.read_text(name);
  }

  // Interface texts are drawn by the game, not read from outside; a blank dot for each keeps
  // the runs fast.
  class BlankText final : public TextRaster {
   public:
    Pixels render(std::string_view, const TextStyle&) override {
      return Pixels{1, 1, std::vector<std::uint8_t>(4, 0)};
    }
  };

  fs::path data;
  fs::path home;
  std::unique_ptr<HeadlessPlatform> platform;
  BlankText text;
  Platform parts;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<game::Game> game;
};

// Puts a file where a reader will look for it; a run that could not would test nothing.
void write_private(const fs::path& folder, std::string_view name, Input input) {
  std::ofstream out(folder / std::string(name), std::ios::binary);
  out.write(reinterpret_cast<const char*>(input.data()),
            static_cast<std::streamsize>(input.size()));
  check(static_cast<bool>(out.flush()), "the scratch file is written", (folder / name).string());
}

// The files the game keeps rewriting must stay readable whatever it was given.
void check_game_files(const GameRun& run) {
  const auto settings = run.read(game::settings_file);
  check(settings.has_value(), "setting.json is written at start");
  check(nlohmann::json::parse(*settings, nullptr, false).is_object(), "setting.json parses",
        settings->substr(0, 200));
  if (const auto upd = run.read(game::upd_file)) {
    const auto map = nlohmann::json::parse(*upd, nullptr, false);
    check(map.is_object(), "upd.map parses", upd->substr(0, 200));
    for (std::string_view key :
         {game::upd_key_flexible, game::upd_key_immediate, game::upd_key_last})
      check(map.contains(key) && map[std::string(key)].is_number_integer(),
            "upd.map holds its counters", std::string(key));
  }
}

}  // namespace

void run_settings(Input input) {
  quiet_logs();
  const std::string text(text_of(input));
  MemoryStorage storage;
  storage.files[std::string(game::settings_file)] = text;
  game::Globals g;
  game::get_setting(g, storage);

  check(g.setting.is_object(), "the settings map is an object");
  for (const auto& row : game::setting_keys) {
    const auto it = g.setting.find(row.key);
    check(it != g.setting.end(), "every key the game uses is filled in", std::string(row.key));
    if (row.kind == game::SettingKind::language) {
      check(it->is_string() && game::valid_language_code(it->get<std::string>()),
            "the language is a code", it->dump());
    } else {
      check(it->is_number_integer(), "a number setting is a whole number", it->dump());
    }
  }
  check(game::valid_language_code(g.current_mod), "the current language is a code", g.current_mod);

  // What the person had is kept: every key the game does not own, exactly; an unreadable file
  // (not a map, or nested too deep to handle) is kept aside whole.
  const auto stored = nlohmann::ordered_json::parse(text, nullptr, false);
  const bool kept_aside = storage.files.count(std::string(game::settings_bad_copy)) > 0;
  check(stored.is_object() || kept_aside, "a file that is not a map is kept aside");
  if (!kept_aside) {
    for (const auto& [key, value] : stored.items()) {
      bool owned = false;
      for (const auto& row : game::setting_keys) owned = owned || row.key == key;
      if (!owned) check(g.setting[key] == value, "a key of someone else's is kept", key);
    }
  } else {
    check(storage.files[std::string(game::settings_bad_copy)] == text,
          "an unreadable file is kept aside as it was");
  }

  // The file written back reads as the same map, with one more start counted.
  const nlohmann::ordered_json first = g.setting;
  const auto written = nlohmann::ordered_json::parse(
      storage.files[std::string(game::settings_file)], nullptr, false);
  check(written == first, "the written file holds the map");
  game::Globals again;
  game::get_setting(again, storage);
  nlohmann::ordered_json expected = first;
  const int run = first["run"].get<int>();
  expected["run"] = run < INT32_MAX ? run + 1 : run;
  check(again.setting == expected, "the written map reads back the same", again.setting.dump());
}

void run_ini(Input input) {
  quiet_logs();
  const std::string_view text = text_of(input);
  const IniFile ini = IniFile::parse(text);
  const std::string written = ini.serialize();
  check(IniFile::parse(written).serialize() == written, "a written INI file reads back the same",
        written.substr(0, 200));

  // The first three lines as section, key and value: whatever they hold, a pair that is set is
  // found again after the file is written and read.
  std::vector<std::string_view> parts;
  std::string_view rest = text;
  for (int i = 0; i < 3; ++i) {
    const auto end = rest.find('\n');
    parts.push_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  IniFile edited = ini;
  edited.set(parts[0], parts[1], parts[2]);
  edited.set_int(parts[0], "count", 41);
  const IniFile reread = IniFile::parse(edited.serialize());
  check(reread.serialize() == edited.serialize(), "an edited file reads back the same");
  check(reread.get_int(parts[0], "count", -1) == edited.get_int(parts[0], "count", -1),
        "a counter set is read back");
  // The pair alone, in a file of its own (perhaps with no header at all), reads back too.
  IniFile only;
  only.set(parts[0], parts[1], parts[2]);
  const std::string once = only.serialize();
  if (!once.empty()) {
    const IniFile back = IniFile::parse(once);
    check(back.serialize() == once, "a single pair reads back", once.substr(0, 200));
  }
}

void run_key_value_files(Input input) {
  quiet_logs();
  GameRun run;
  for (std::string_view name : {game::upd_file, game::metric_file, game::consent_info_file})
    write_private(run.home, name, input);
  run.start(GameRun::bare_screen);
  for (int i = 0; i < 3; ++i) run.engine->run_frame();

  const IniFile metric = IniFile::parse(text_of(input));
  // Counters are read as they are, clamped into the range the game counts in.
  check(run.game->globals.lifetime_10sec ==
            std::clamp(metric.get_int(game::metric_section_time, game::metric_key_lifetime, 0), 0LL,
                       game::metric_max_lifetime_ticks),
        "the lifetime counter is read from metric.ini");
  const auto map = nlohmann::json::parse(text_of(input), nullptr, false);
  const game::upd* updater = run.engine->scene().first<game::upd>();
  check(updater != nullptr, "the update prompt object lasts");
  if (map.is_object() && map.contains(game::upd_key_flexible) &&
      map[std::string(game::upd_key_flexible)].is_number_integer()) {
    const nlohmann::json& count = map[std::string(game::upd_key_flexible)];
    const std::int64_t stored = count.is_number_unsigned()
                                    ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                          count.get<std::uint64_t>(), game::upd_max_count))
                                    : count.get<std::int64_t>();
    check(updater->flexible_start == std::clamp<std::int64_t>(stored, 0, game::upd_max_count),
          "the dismissal count is read from upd.map");
    check(updater->last_showFlex >= 0 && updater->last_showFlex <= game::upd_latest_date,
          "the last prompt's date is a date");
  }
  check_game_files(run);
}

void run_pack_manifest(Input input) {
  quiet_logs();
  const auto json = nlohmann::json::parse(text_of(input), nullptr, false);
  std::string error;
  const auto manifest = manifest_from_json(json, error);
  if (!manifest) {
    check(!error.empty(), "a refused manifest says why");
    return;
  }
  check(is_pack_code(manifest->code), "the pack is a language code", manifest->code);
  std::set<std::string> names;
  for (const PackFile& f : manifest->files) {
    check(is_pack_file_name(f.name), "file names are safe", f.name);
    check(f.sha256.size() == 64, "sums are 64 digits", f.sha256);
    check(names.insert(f.name).second, "no file is listed twice", f.name);
  }
  const auto again = manifest_from_json(manifest_to_json(*manifest), error);
  check(again.has_value(), "a written manifest reads again", error);
  check(again->code == manifest->code && again->files.size() == manifest->files.size(),
        "a written manifest is the same");
  for (std::size_t i = 0; i < again->files.size(); ++i) {
    const PackFile& a = manifest->files[i];
    const PackFile& b = again->files[i];
    check(a.name == b.name && a.size == b.size && a.sha256 == b.sha256,
          "a written manifest lists the same files", a.name);
  }
}

void run_pack_archive(Input input) {
  quiet_logs();
  const fs::path folder = scratch_root() / "archive";
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = folder / "pack.tar";
  write_private(folder, "pack.tar", input);
  std::string error;
  const auto entries = read_tar_index(file, error);
  if (!entries) {
    check(!error.empty(), "a refused archive says why");
    return;
  }
  std::uint64_t after = 0;
  std::vector<std::vector<std::uint8_t>> contents;
  std::vector<TarInput> files;
  for (const TarEntry& e : *entries) {
    check(e.offset % 512 == 0 && e.offset >= after, "entries follow one another in blocks");
    check(e.offset <= input.size() && e.size <= input.size() - e.offset,
          "an entry stays inside the file", e.name);
    after = e.offset + e.size;
    if (is_pack_file_name(e.name)) {
      contents.emplace_back(input.begin() + static_cast<std::ptrdiff_t>(e.offset),
                            input.begin() + static_cast<std::ptrdiff_t>(e.offset + e.size));
    }
  }
  // The same files written as a fresh archive read back with the same names and sizes.
  std::size_t next = 0;
  for (const TarEntry& e : *entries)
    if (is_pack_file_name(e.name)) files.push_back({e.name, contents[next++]});
  const std::vector<std::uint8_t> rewritten = write_tar(files);
  write_private(folder, "again.tar", rewritten);
  const auto reread = read_tar_index(folder / "again.tar", error);
  check(reread.has_value() && reread->size() == files.size(), "a rewritten archive reads", error);
  for (std::size_t i = 0; i < files.size(); ++i) {
    check((*reread)[i].name == files[i].name && (*reread)[i].size == files[i].bytes.size(),
          "a rewritten archive holds the same files", files[i].name);
  }
}

void run_pack_answers(Input input) {
  quiet_logs();
  // The answer as a JSON value when it is one, else as the text it is.
  auto answer = nlohmann::json::parse(text_of(input), nullptr, false);
  if (answer.is_discarded()) {
    answer = nlohmann::json(std::string(text_of(input)));
    // Texts that are not UTF-8 cannot be JSON strings; the service only ever sends JSON.
    try {
      (void)answer.dump();
    } catch (const nlohmann::json::exception&) {
      return;
    }
  }
  ScriptedExtensions service;
  for (const char* method : {"pack_list", "pack_state", "pack_download"})
    service.on_query(method, [&](const nlohmann::json&) { return answer; });

  const std::vector<std::string> codes = game::pack_list(service);
  std::set<std::string> seen;
  for (const std::string& code : codes) {
    check(game::valid_language_code(code) && code != game::no_language,
          "a listed pack is a language code", code);
    check(seen.insert(code).second, "a listed pack comes once", code);
  }
  const std::string text = answer.is_string() ? answer.get<std::string>() : answer.dump();
  check(game::pack_ready(service, "de") == (text == R"({"r":"ready"})"),
        "only the exact ready answer counts as ready", text.substr(0, 200));
  check(!game::pack_ready(service, "../x"), "a path is never asked about");
  if (game::pack_download(service, "de")) {
    const auto decoded = nlohmann::json::parse(text, nullptr, false);
    check(text_field(decoded, "r") == "start",
          "a download counts as begun only on the start answer", text.substr(0, 200));
  }
  check(!game::pack_download(service, "XX"), "the not-chosen mark is never downloaded");

  // At start, a chosen pack the service does not call ready sends the child to the language
  // screen; any other answer opens the menu.
  GameRun run;
  const std::string chosen = R"({"lang":"de"})";
  write_private(run.home, game::settings_file,
                Input(reinterpret_cast<const std::uint8_t*>(chosen.data()), chosen.size()));
  run.platform->extensions.on_query("pack_state", [&](const nlohmann::json&) { return answer; });
  run.start(GameRun::bare_screen);
  const std::string_view first = game::first_screen_for(*run.game);
  const bool not_ready =
      text != R"({"r":"ready"})" &&
      text_field(nlohmann::json::parse(text, nullptr, false), "r") == "not_ready";
  check(first == (not_ready ? game::screen_language : game::screen_menu),
        "the first screen follows the pack's state", text.substr(0, 200));
}

void run_async_messages(Input input) {
  quiet_logs();
  // A first start on a German device with the German pack listed: the language screen begins
  // its download at once, so that progress, completion and errors all meet a running install.
  GameRun run;
  run.platform->device.lang = "de";
  run.platform->extensions.on_query("pack_list", [](const nlohmann::json&) {
    return nlohmann::json::array({"de", "fr"});
  });
  run.platform->extensions.on_query(
      "pack_download", [](const nlohmann::json&) { return nlohmann::json(R"({"r":"start"})"); });
  run.start(game::screen_language);
  run.engine->run_frame();
  std::string_view rest = text_of(input);
  int lines = 0;
  while (!rest.empty() && lines < 32) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    ++lines;
    auto message = nlohmann::json::parse(line, nullptr, false);
    if (message.is_discarded()) continue;
    run.platform->extensions.push_message(std::move(message));
    run.engine->run_frame();
    // The progress bar only ever holds byte counts that make sense.
    if (const game::lang_control* screen = run.engine->scene().first<game::lang_control>()) {
      for (double v : {screen->dl, screen->dl_size})
        check(std::isfinite(v) && v >= 0 && v < 9007199254740992.0, "progress is a byte count",
              std::to_string(v));
    }
  }
  for (int i = 0; i < 3; ++i) run.engine->run_frame();
  check(game::valid_language_code(run.game->globals.current_mod), "the language stays a code",
        run.game->globals.current_mod);
  check_game_files(run);
}

void run_touch_script(Input input) {
  quiet_logs();
  const TouchScript script = parse_touch_script(text_of(input));
  for (const TouchEvent& e : script.events) {
    check(e.frame >= 0, "frames count from 0");
    if (e.kind != TouchEvent::Kind::key) {
      check(e.finger >= 0 && e.finger < k_finger_count, "fingers are 0 to 4");
      check(std::isfinite(e.position.x) && std::isfinite(e.position.y) &&
                std::abs(e.position.x) <= 1e6f && std::abs(e.position.y) <= 1e6f,
            "positions are in range");
    }
    const std::string line = format_touch_event(e);
    const TouchScript back = parse_touch_script(line);
    check(back.events.size() == 1 && back.skipped_lines == 0, "a written event reads again", line);
    const TouchEvent& b = back.events.front();
    check(b.kind == e.kind && b.frame == e.frame, "a written event keeps its kind and frame", line);
    if (e.kind == TouchEvent::Kind::key) {
      check(b.key == e.key, "a written key stays the same key", line);
    } else {
      // Written to a tenth of a pixel, in float: near a million pixels the steps are coarser.
      auto close = [](float a, float b) {
        return std::abs(a - b) <= 0.051f + std::max(std::abs(a), std::abs(b)) * 3e-7f;
      };
      check(b.finger == e.finger && close(b.position.x, e.position.x) &&
                close(b.position.y, e.position.y),
            "a written touch keeps its finger and place", line);
    }
  }
}

void run_ogg(Input input) {
  quiet_logs();
  const std::optional<OggInfo> info = read_ogg_info(input);
  if (!info) return;
  check(info->sample_rate >= static_cast<int>(k_min_ogg_rate) &&
            info->sample_rate <= static_cast<int>(k_max_ogg_rate),
        "a stream's rate is one the game plays");
  check(info->channels > 0, "a stream has channels");
  check(std::isfinite(info->seconds) && info->seconds >= 0, "a length is a length");
  // Each packet takes at least a byte and gives at most half of the longest block (8192).
  check(info->seconds * info->sample_rate <= static_cast<double>(input.size()) * 4096 + 1,
        "a length fits in the file's bytes");
}

void run_png(Input input) {
  quiet_logs();
  const DecodeResult decoded = decode_image(input);
  // The header alone gives the size a screen is laid out with while the picture decodes (the
  // loader copes with a picture that then decodes to another size, or not at all).
  const std::optional<ImageSize> size = image_size(input);
  check(!size || (size->width > 0 && size->height > 0 && size->width <= k_max_image_side &&
                  size->height <= k_max_image_side &&
                  static_cast<long long>(size->width) * size->height <= k_max_image_pixels),
        "a header's size is within the size limits");
  if (!decoded.pixels) {
    check(!decoded.error.empty(), "a refused picture says why");
    return;
  }
  const Pixels& p = *decoded.pixels;
  check(p.width > 0 && p.height > 0 && p.width <= k_max_image_side &&
            p.height <= k_max_image_side &&
            static_cast<long long>(p.width) * p.height <= k_max_image_pixels,
        "a picture is within the size limits");
  check(p.rgba.size() == static_cast<std::size_t>(p.width) * p.height * 4,
        "a picture has four bytes a pixel");
  if (static_cast<std::size_t>(p.width) * p.height > 64 * 64) return;  // encoding costs
  const std::vector<std::uint8_t> png = encode_png(p);
  check(!png.empty(), "a decoded picture encodes");
  const DecodeResult again = decode_image(png);
  check(again.pixels && again.pixels->width == p.width && again.pixels->height == p.height &&
            again.pixels->rgba == p.rgba,
        "an encoded picture decodes to the same pixels");
}

}  // namespace wk::fuzz
