// Skeleton costs: one frame of 50 characters of 30 bones each (animation applied, world
// transforms, draw list built), and loading a 200 KB export with its atlas and page.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/file_storage.h"
#include "platform/headless/recording_renderer.h"
#include "platform/pixels.h"
#include "runtime/picture_loader.h"
#include "runtime/skeleton/draw.h"
#include "runtime/skeleton/json_reader.h"
#include "runtime/skeleton/skeleton.h"

namespace {

using nlohmann::json;

// "b7": a name and a number (appended rather than added to a literal, which this compiler's
// optimiser warns about falsely at -O3).
std::string numbered(const char* name, int n) {
  std::string out = name;
  out += std::to_string(n);
  return out;
}

// A rig like a character's: a spine of bones with limbs branching off, a region per bone, and
// `animations` looping animations that turn and move every bone along bezier curves.
json make_rig(int bones, int animations, int keys) {
  json j;
  j["skeleton"] = {{"spine", "4.1.20"}};
  j["bones"] = json::array({{{"name", "root"}}});
  j["slots"] = json::array();
  json attachments = json::object();
  // The count includes the root, so 30 bones means the root and b1 to b29, and 29 slots.
  for (int i = 1; i < bones; ++i) {
    const std::string name = numbered("b", i);
    // A bone must be listed after its parent. Halving the index keeps to that: b4 hangs from b2,
    // b7 from b3, and b1 to b3 from the root.
    const std::string parent = i < 4 ? "root" : numbered("b", i / 2);
    j["bones"].push_back({{"name", name},
                          {"parent", parent},
                          {"x", 20 + i},
                          {"y", i % 5},
                          {"rotation", (i * 37) % 360},
                          {"length", 30}});
    // Every slot shows an attachment called "part", which is also the name of the single atlas
    // region, so all bones share one picture.
    j["slots"].push_back({{"name", numbered("s", i)}, {"bone", name}, {"attachment", "part"}});
    attachments[numbered("s", i)] = {
        {"part", {{"x", 10}, {"rotation", i}, {"width", 24}, {"height", 16}}}};
  }
  j["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});
  for (int a = 0; a < animations; ++a) {
    json anim_bones = json::object();
    for (int i = 1; i < bones; ++i) {
      json rotate = json::array(), translate = json::array();
      for (int k = 0; k < keys; ++k) {
        // Keys are a quarter of a second apart: 9 keys end at 2.0 seconds, 15 keys at 3.5.
        const double t = k * 0.25;
        // The curve holds two bezier control points as time and value pairs. Their times are
        // absolute and lie between this key and the next, 0.25 later.
        rotate.push_back({{"time", t},
                          {"value", (k * 13 + i) % 40 - 20},
                          {"curve", {t + 0.08, 0, t + 0.17, 10}}});
        // Translation has two channels, so its curve has eight numbers: four for x, then four for
        // y.
        translate.push_back({{"time", t},
                             {"x", k % 3},
                             {"y", (k + i) % 4},
                             {"curve", {t + 0.08, 0, t + 0.17, 1, t + 0.08, 0, t + 0.17, 2}}});
      }
      anim_bones[numbered("b", i)] = {{"rotate", rotate}, {"translate", translate}};
    }
    j["animations"][numbered("anim", a)] = {{"bones", anim_bones}};
  }
  return j;
}

// A data folder with one export, its atlas and page.
struct RigOnDisk {
  // Members are built in the order declared here, and the picture loader is given the renderer and
  // the storage, so it must stay below both.
  std::filesystem::path dir;
  wk::FileStorage storage;
  wk::RecordingRenderer renderer;
  wk::PictureLoader pictures;
  size_t json_bytes = 0;

  // The random number in the folder's name keeps runs at the same time apart.
  RigOnDisk(const json& rig)
      : dir(std::filesystem::temp_directory_path() /
            ("wk_skel_bench_" + std::to_string(std::random_device{}()))),
        storage(dir, dir / "private"),
        pictures(renderer, storage) {
    std::filesystem::create_directories(dir);
    const std::string text = rig.dump();
    json_bytes = text.size();
    // Each unnamed stream closes at the end of its statement, so the files are complete on disk
    // before anything loads them.
    std::ofstream(dir / "rig.json") << text;
    // The bounds are x, y, width and height, and match the 24 by 16 attachments of make_rig. The
    // page is marked as premultiplied, which fits its pixels: no colour value exceeds the alpha of
    // 200.
    std::ofstream(dir / "rig.atlas")
        << "rig.png\nsize: 64, 64\npma: true\npart\nbounds: 0, 0, 24, 16\n";
    wk::Pixels page;
    page.width = page.height = 64;
    page.rgba.assign(64 * 64 * 4, 200);
    const auto png = wk::encode_png(page);
    std::ofstream(dir / "rig.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~RigOnDisk() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// Argument 0 times the animation and the building of draw lists alone; argument 1 also sends the
// characters through the recording renderer. One iteration is a whole frame of all 50 characters.
void BM_FrameOf50Skeletons(benchmark::State& state) {
  RigOnDisk disk(make_rig(30, 2, 9));
  wk::SkeletonLoad loaded = wk::load_skeleton("rig.json", disk.storage, disk.pictures);
  if (!loaded.data) {
    state.SkipWithError(loaded.error.c_str());
    return;
  }
  std::vector<wk::SkeletonInstance> characters;
  for (int i = 0; i < 50; ++i) {
    characters.emplace_back(loaded.data);
    characters.back().set_track(i % 2 ? "anim0" : "anim1", true);
    // The last character starts 49 * 0.037, about 1.81 seconds in, still inside the 2-second
    // animation, so the start times are spread over nearly the whole loop.
    characters.back().update(i * 0.037);  // out of step, as on a real screen
  }
  const bool through_renderer = state.range(0) != 0;
  wk::skel::DrawList list;
  size_t vertices = 0;
  for (auto _ : state) {
    if (through_renderer) disk.renderer.begin_frame();
    for (int i = 0; i < 50; ++i) {
      wk::SkeletonInstance& c = characters[i];
      // Time moves on by a fixed sixtieth of a second, so the poses do not depend on how fast the
      // machine runs.
      c.update(1.0 / 60);
      if (through_renderer) {
        c.draw(disk.renderer, {20.0f * i, 300}, {1, 1}, 0, wk::k_white, 1, 0);
      } else {
        wk::skel::build_draw_list(*c.data(), *c.pose(), {}, wk::k_white, {{20.0f * i, 300}}, list);
        vertices += list.vertices.size();
      }
    }
    if (through_renderer) disk.renderer.end_frame();
    // Using the sum keeps the optimiser from dropping the list building as unused work. It stays 0
    // when the renderer draws.
    benchmark::DoNotOptimize(vertices);
  }
  state.SetLabel(through_renderer ? "drawn into the recording renderer" : "draw lists only");
}
BENCHMARK(BM_FrameOf50Skeletons)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Load200KbExport(benchmark::State& state) {
  // About 200 KB: 40 bones, 3 animations of 15 keys per bone.
  RigOnDisk disk(make_rig(40, 3, 15));
  const bool parse_only = state.range(0) != 0;
  std::string text;
  // The text is read before the timed loop, so the parse-only figure has no disk access in it.
  if (parse_only) {
    std::ifstream in(disk.dir / "rig.json");
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (auto _ : state) {
    if (parse_only) {
      auto parsed = wk::skel::parse_skeleton_json(text);
      benchmark::DoNotOptimize(parsed.data);
    } else {
      // Each load is paired with a release in the same iteration, so the time covers both.
      wk::SkeletonLoad loaded = wk::load_skeleton("rig.json", disk.storage, disk.pictures);
      if (!loaded.data) state.SkipWithError(loaded.error.c_str());
      wk::release_skeleton(*loaded.data, disk.pictures);
    }
  }
  // The real size of the export is reported, since the 200 KB in the name is only approximate.
  state.counters["json_kb"] = static_cast<double>(disk.json_bytes) / 1024.0;
  state.SetLabel(parse_only ? "JSON reader only" : "file, atlas, page and binding");
}
// Argument 1, the reader alone, runs first; the difference to the second row is roughly the cost
// of everything around the parsing.
BENCHMARK(BM_Load200KbExport)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
