// picture_diff: compares the PNG pictures of two folders (two tours, two runs' screenshots) and
// prints, for each picture in both, the largest difference in any channel and how many pixels
// differ at all. Exit 1 when any picture differs by more than the allowed amount (default 1 of
// 255), a picture is missing on one side or the sizes differ.
//
//   picture_diff BEFORE_DIR AFTER_DIR [ALLOWED]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixels.h"

namespace fs = std::filesystem;

namespace {

std::optional<wk::Pixels> load(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  wk::DecodeResult decoded = wk::decode_image(bytes);
  if (!decoded.pixels) return std::nullopt;
  return std::move(*decoded.pixels);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: picture_diff BEFORE_DIR AFTER_DIR [ALLOWED]\n");
    return 2;
  }
  const fs::path before = argv[1];
  const fs::path after = argv[2];
  const int allowed = argc > 3 ? std::atoi(argv[3]) : 1;
  std::vector<fs::path> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(before, ec))
    if (entry.path().extension() == ".png") names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  int failed = 0;
  int worst = 0;
  for (const fs::path& name : names) {
    const auto a = load(before / name);
    const auto b = load(after / name);
    if (!a || !b) {
      std::printf("%-40s missing or unreadable\n", name.string().c_str());
      ++failed;
      continue;
    }
    if (a->width != b->width || a->height != b->height) {
      std::printf("%-40s %dx%d against %dx%d\n", name.string().c_str(), a->width, a->height,
                  b->width, b->height);
      ++failed;
      continue;
    }
    int most = 0;
    long differing = 0;
    double sum = 0;  // the after picture's mean brightness (a black picture shows at once)
    for (size_t i = 0; i < a->rgba.size(); i += 4) {
      int d = 0;
      for (size_t c = 0; c < 4; ++c) d = std::max(d, std::abs(a->rgba[i + c] - b->rgba[i + c]));
      most = std::max(most, d);
      if (d > 0) ++differing;
      sum += (b->rgba[i] + b->rgba[i + 1] + b->rgba[i + 2]) / 3.0;
    }
    const double mean = sum / std::max<size_t>(1, b->rgba.size() / 4);
    worst = std::max(worst, most);
    if (most > allowed) ++failed;
    std::printf("%-40s max %3d  pixels differing %7ld  mean %5.1f\n", name.string().c_str(), most,
                differing, mean);
  }
  std::printf("%zu pictures, largest difference %d, %d over %d\n", names.size(), worst, failed,
              allowed);
  return failed > 0 ? 1 : 0;
}
