/*
 * Turns the command line into a BotOptions, or into one error text at the first argument that does
 * not fit. The words are read left to right: flags that stand alone are dealt with first, then
 * options that take the next word as their value. Rules about options that exclude each other wait
 * until all words are read, so the order they are typed in does not matter. When an option is
 * repeated, the later value replaces the earlier one.
 */
#include "app/bot/bot_options.h"

#include <charconv>

namespace wk::bot {

// Printed on stdout for --help and on stderr after an error. The defaults in this text are typed
// out by hand and must follow BotOptions: the 18000 frames of --watchdog, for example, are its 5 *
// 60 * 60.
const char* bot_usage() {
  return "usage: workshop-bot [options]\n"
         "  --data DIR            game data (default build/data)\n"
         "  --storage DIR         private storage folder (default: a fresh temporary one)\n"
         "  --frames N            frames to run (default 600)\n"
         "  --start SCREEN        begin on a named screen after start-up\n"
         "  --touches FILE        touch script, one JSON object a line\n"
         "  --window WxH          window size in pixels (default 1024x575)\n"
         "  --fullscreen          desktop fullscreen on the main screen (sdl backend)\n"
         "  --os desktop|ios|android\n"
         "  --device-lang CODE    device language (default en)\n"
         "  --offline             no network connection\n"
         "  --autoplay PLAN       play by touches following a plan\n"
         "  --seed S              random seed (default 1)\n"
         "  --strict-assets       a missing asset fails the run\n"
         "  --backend headless|sdl\n"
         "  --screenshots DIR --screenshot-every N   PNG screenshots (sdl backend)\n"
         "  --record FILE         save the touches a person plays (sdl backend)\n"
         "  --bench-scene         run the benchmark scene and report frames per second\n"
         "  --frame-times         report each frame's wall time, drawing and presenting included\n"
         "                        (frame_ms_p50, frame_ms_p99), draw calls (sdl backend) and the\n"
         "                        pixels asked to fill, blended and opaque apart, and their sum\n"
         "                        over the window's (fill_blended_p50/_max, fill_opaque_p50/_max,\n"
         "                        fill_ratio_p50/_max; the sdl backend counts them)\n"
         "  --quiet               log only warnings and errors\n"
         "  --until SCREEN        stop after the first frame drawn on SCREEN with its pictures\n"
         "  --packs DIR           language packs to install (default: beside the data, packs/)\n"
         "  --consent-ask         the consent service asks for the age gate\n"
         "  --update-available    the store has a newer version; the update prompt is shown\n"
         "  --monkey N            soak: N random touches and keys, roaming every screen; the\n"
         "                        run lasts until they are sent (or --frames, when given)\n"
         "  --watchdog FRAMES     the monkey fails the run after this many frames on one screen\n"
         "                        other than the menu (default 18000, five minutes)\n"
         "  --tour DIR            visit every screen, write DIR/<screen>.png and DIR/index.html\n"
         "  --packed-shots DIR    a picture of each toy standing in its open box, DIR/<toy>.png,\n"
         "                        and of the box before, DIR/<toy>_box.png (sdl backend); with\n"
         "                        --autoplay the toys it packs, alone all 13 toys packed in turn\n";
}

namespace {
// The number must take up the whole text: "12x", "" and " 5" all fail, and so does a value too
// large for T. The type of out also decides the range, so a minus sign is accepted only for signed
// types.
template <class T>
bool parse_number(const std::string& s, T& out) {
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}
}  // namespace

ParseResult parse_bot_options(const std::vector<std::string>& args) {
  BotOptions o;
  auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Stepping i here makes the loop pass over the value, so it is not read as an option of its
    // own. At the end of the line nothing is taken and the caller reports it.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Help travels as an error with the fixed text "help", which main compares to print the usage
    // and exit with 0 instead of 2. An error in an earlier argument is returned before this is
    // reached.
    if (a == "--help" || a == "-h") return fail("help");
    if (a == "--offline") {
      o.offline = true;
      continue;
    }
    if (a == "--fullscreen") {
      o.fullscreen = true;
      continue;
    }
    if (a == "--strict-assets") {
      o.strict_assets = true;
      continue;
    }
    if (a == "--bench-scene") {
      o.bench_scene = true;
      continue;
    }
    if (a == "--frame-times") {
      o.frame_times = true;
      continue;
    }
    if (a == "--quiet") {
      o.quiet = true;
      continue;
    }
    if (a == "--consent-ask") {
      o.consent_ask = true;
      continue;
    }
    if (a == "--update-available") {
      o.update_available = true;
      continue;
    }
    // From here on the next word has been used up as a value. A new flag without a value must
    // therefore be handled above this line with its own continue, or it would swallow the argument
    // after it.
    if (!value(v))
      return fail(a.rfind("--", 0) == 0 ? a + " needs a value" : "unknown argument " + a);
    if (a == "--data") {
      o.data_dir = v;
    } else if (a == "--packs") {
      o.packs_dir = v;
    } else if (a == "--storage") {
      o.storage_dir = v;
    } else if (a == "--frames") {
      if (!parse_number(v, o.frames) || o.frames < 0) return fail("--frames needs a whole number");
      // The default 600 looks the same as a typed 600, so this mark tells them apart: the monkey,
      // the tour and packed shots without a plan run until they are through unless a limit was
      // really given.
      o.frames_given = true;
    } else if (a == "--start") {
      o.start_screen = v;
    } else if (a == "--touches") {
      o.touches_file = v;
    } else if (a == "--window") {
      // "1024x575" splits at the first x into 1024 and 575. A second x stays in the height, which
      // then fails as a number, so "10x20x30" is refused.
      const auto x = v.find('x');
      if (x == std::string::npos || !parse_number(v.substr(0, x), o.window_w) ||
          !parse_number(v.substr(x + 1), o.window_h) || o.window_w < 0 || o.window_h < 0 ||
          o.window_w > 16384 || o.window_h > 16384) {
        return fail("--window needs WxH, such as 1024x575");
      }
    } else if (a == "--os") {
      if (v == "desktop")
        o.os = OsKind::desktop;
      else if (v == "ios")
        o.os = OsKind::ios;
      else if (v == "android")
        o.os = OsKind::android;
      else
        return fail("--os is desktop, ios or android");
    } else if (a == "--device-lang") {
      // The length is counted in bytes, so "en" passes and "eng" or "en-US" is refused.
      if (v.size() != 2) return fail("--device-lang needs a two-letter code");
      o.device_lang = v;
    } else if (a == "--autoplay") {
      o.autoplay = v;
    } else if (a == "--seed") {
      // The seed is unsigned, so "-1" is refused here without a check of its own.
      if (!parse_number(v, o.seed)) return fail("--seed needs a whole number");
    } else if (a == "--backend") {
      // Only the word is checked here. Whether this build has the sdl backend is found out when
      // the platform is opened, which ends the run with a different exit code.
      if (v != "headless" && v != "sdl") return fail("--backend is headless or sdl");
      o.backend = v;
    } else if (a == "--screenshots") {
      o.screenshots_dir = v;
    } else if (a == "--screenshot-every") {
      // Zero is refused because a stored 0 means the option was not given, which the default after
      // the loop relies on.
      if (!parse_number(v, o.screenshot_every) || o.screenshot_every <= 0) {
        return fail("--screenshot-every needs a positive number");
      }
    } else if (a == "--until") {
      o.until_screen = v;
    } else if (a == "--record") {
      o.record_file = v;
    } else if (a == "--monkey") {
      // Zero is refused because the rest of the bot reads a count of 0 as no monkey at all.
      if (!parse_number(v, o.monkey) || o.monkey <= 0)
        return fail("--monkey needs a positive number");
    } else if (a == "--watchdog") {
      if (!parse_number(v, o.watchdog_frames) || o.watchdog_frames <= 0) {
        return fail("--watchdog needs a positive number of frames");
      }
    } else if (a == "--tour") {
      o.tour_dir = v;
    } else if (a == "--packed-shots") {
      o.packed_shots_dir = v;
    } else {
      return fail("unknown option " + a);
    }
  }
  // A folder alone is enough to get pictures: with the default 600 frames this takes one at frames
  // 60, 120 and so on up to 600, ten in all.
  if (!o.screenshots_dir.empty() && o.screenshot_every == 0) o.screenshot_every = 60;
  // The tour, the monkey, a plan and a touch script all press through the same scripted fingers,
  // so two of them at once would mix their gestures.
  if (!o.tour_dir.empty() && (o.monkey > 0 || !o.autoplay.empty() || !o.touches_file.empty())) {
    return fail("--tour plays by itself; it takes no --monkey, --autoplay or --touches");
  }
  if (o.monkey > 0 && !o.autoplay.empty()) return fail("--monkey and --autoplay do not mix");
  // With a plan the pictures are of the toys it packs; without one the bot packs them itself, so
  // any other source of touches is turned away.
  if (!o.packed_shots_dir.empty() &&
      (o.monkey > 0 || !o.tour_dir.empty() || !o.touches_file.empty())) {
    return fail("--packed-shots goes with --autoplay or alone");
  }
  return {o, {}};
}

}  // namespace wk::bot
