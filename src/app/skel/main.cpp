// workshop-skel: loads a skeleton export the way the game does and prints one JSON object with
// what it holds (bones, slots, skins, animations and their lengths, what was skipped or damaged).
// With --render it draws one pose, centred on a plain background, into a PNG, so anyone can look
// at an export without starting the game.
//
//   workshop-skel FILE.json [--atlas FILE.atlas]
//                 [--render OUT.png --anim NAME --time SECONDS [--size W H]]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/file_storage.h"
#include "platform/headless/recording_renderer.h"
#include "platform/log.h"
#include "runtime/picture_loader.h"
#include "runtime/skeleton/skeleton.h"

#ifdef WORKSHOP_HAVE_SDL
#include "platform/sdl/sdl_platform.h"
#endif

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path json;
  fs::path atlas;
  fs::path render;
  std::string anim;
  double time = 0;
  int width = 512;
  int height = 512;
};

int usage(const std::string& why) {
  std::cerr << "workshop-skel: " << why << "\n"
            << "usage: workshop-skel FILE.json [--atlas FILE.atlas]\n"
            << "                     [--render OUT.png --anim NAME --time SECONDS [--size W H]]\n";
  return 2;
}

std::optional<double> to_number(const char* text) {
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  if (end == text || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Files are read through the game's storage, rooted at "/" so that any file named on the
// command line can be read; paths are made absolute and normal first, so none climbs out.
std::string storage_path(const fs::path& file) {
  std::error_code ec;
  fs::path absolute = fs::weakly_canonical(fs::absolute(file), ec);
  if (ec) absolute = fs::absolute(file).lexically_normal();
  return absolute.relative_path().generic_string();
}

nlohmann::ordered_json describe(const wk::SkeletonData& data) {
  const wk::SkeletonInfo info = wk::describe_skeleton(data);
  nlohmann::ordered_json out;
  out["version"] = info.version;
  out["bones"] = info.bones;
  out["slots"] = info.slots;
  out["skins"] = info.skins;
  out["animations"] = nlohmann::ordered_json::object();
  // Lengths are kept as floats; printed to the microsecond they read as the editor shows them.
  for (const auto& [name, seconds] : info.animations)
    out["animations"][name] = std::round(seconds * 1e6) / 1e6;
  out["skipped"] = info.skipped;
  out["errors"] = info.errors;
  return out;
}

#ifdef WORKSHOP_HAVE_SDL
// Draws the pose into an off-screen layer and saves it; the window stays hidden.
int render(const Options& o, const std::string& json, const std::string& atlas) {
  wk::SdlOptions so;
  so.data_dir = "/";
  so.private_dir = fs::temp_directory_path() / "workshop-skel";
  so.width = o.width;
  so.height = o.height;
  so.hidden = true;
  so.vsync = false;
  so.resizable = false;
  so.title = "workshop-skel";
  so.audio.silent = true;
  wk::SdlPlatform sdl(so);
  if (!sdl.ok()) {
    std::cerr << "workshop-skel: the sdl backend could not start (try xvfb-run)\n";
    return 3;
  }
  wk::Renderer& renderer = sdl.platform().renderer;
  wk::PictureLoader pictures(renderer, sdl.storage);
  wk::SkeletonLoad loaded = wk::load_skeleton(json, atlas, sdl.storage, pictures);
  if (!loaded.data) {
    std::cerr << "workshop-skel: " << o.json.string() << ": " << loaded.error << "\n";
    return 1;
  }
  wk::SkeletonInstance skeleton(loaded.data);
  if (!skeleton.has_track(o.anim)) {
    std::cerr << "workshop-skel: no animation named " << o.anim << "\n";
    return 1;
  }
  skeleton.set_track(o.anim, false);
  skeleton.update(o.time);

  // Centred, and shrunk to fit when larger than the picture.
  const wk::Rect b = skeleton.bounds();
  const float w = static_cast<float>(o.width), h = static_cast<float>(o.height);
  float scale = 1;
  if (b.w > 0 && b.h > 0) scale = std::min(1.0f, std::min(w * 0.9f / b.w, h * 0.9f / b.h));
  const wk::Vec2 at{w / 2 - (b.x + b.w / 2) * scale, h / 2 - (b.y + b.h / 2) * scale};

  renderer.begin_frame();
  const wk::TargetId target = renderer.create_target(o.width, o.height);
  renderer.set_target(target);
  renderer.set_camera({{0, 0, w, h}, {0, 0, w, h}});
  renderer.clear(wk::Color::from_rgb8(236, 236, 232));
  skeleton.draw(renderer, at, {scale, scale}, 0, wk::k_white, 1, 0);
  std::optional<wk::Pixels> pixels = renderer.read_pixels();
  renderer.set_target(0);
  renderer.end_frame();
  if (!pixels) {
    std::cerr << "workshop-skel: the picture could not be read back\n";
    return 3;
  }
  for (size_t i = 3; i < pixels->rgba.size(); i += 4) pixels->rgba[i] = 255;
  const std::vector<std::uint8_t> png = wk::encode_png(*pixels);
  if (png.empty() ||
      !wk::write_file_atomically(
          o.render, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
    std::cerr << "workshop-skel: cannot write " << o.render.string() << "\n";
    return 3;
  }
  return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  Options o;
  bool have_time = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--atlas") {
      const char* v = next();
      if (!v) return usage("--atlas needs a file");
      o.atlas = v;
    } else if (arg == "--render") {
      const char* v = next();
      if (!v) return usage("--render needs an output file");
      o.render = v;
    } else if (arg == "--anim") {
      const char* v = next();
      if (!v) return usage("--anim needs a name");
      o.anim = v;
    } else if (arg == "--time") {
      const char* v = next();
      auto t = v ? to_number(v) : std::nullopt;
      if (!t || *t < 0) return usage("--time needs seconds");
      o.time = *t;
      have_time = true;
    } else if (arg == "--size") {
      const char* a = next();
      const char* b = next();
      auto w = a ? to_number(a) : std::nullopt;
      auto h = b ? to_number(b) : std::nullopt;
      if (!w || !h || *w < 1 || *h < 1 || *w > 8192 || *h > 8192) return usage("--size needs W H");
      o.width = static_cast<int>(*w), o.height = static_cast<int>(*h);
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown option " + arg);
    } else if (o.json.empty()) {
      o.json = arg;
    } else {
      return usage("only one export at a time");
    }
  }
  if (o.json.empty()) return usage("no export named");
  if (!o.render.empty() && (o.anim.empty() || !have_time))
    return usage("--render needs --anim and --time");

  wk::set_log_threshold(wk::LogLevel::error);  // what was skipped or damaged is in the output
  fs::path atlas = o.atlas;
  if (atlas.empty()) atlas = fs::path(o.json).replace_extension(".atlas");
  const std::string json_path = storage_path(o.json);
  const std::string atlas_path = storage_path(atlas);

  if (!o.render.empty()) {
#ifdef WORKSHOP_HAVE_SDL
    return render(o, json_path, atlas_path);
#else
    std::cerr << "workshop-skel: built without the sdl backend; --render is not available\n";
    return 3;
#endif
  }

  wk::FileStorage storage("/", fs::temp_directory_path() / "workshop-skel");
  wk::RecordingRenderer renderer;
  wk::PictureLoader pictures(renderer, storage);
  wk::SkeletonLoad loaded = wk::load_skeleton(json_path, atlas_path, storage, pictures);
  if (!loaded.data) {
    std::cerr << "workshop-skel: " << o.json.string() << ": " << loaded.error << "\n";
    return 1;
  }
  std::cout << describe(*loaded.data).dump() << "\n";
  return 0;
}
