// The asset kit's skeletons read back as the game reads them: every export under the build's
// data folder loads with its atlas and pages, without damaged parts, and every animation lasts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/file_storage.h"
#include "platform/headless/recording_renderer.h"
#include "runtime/picture_loader.h"
#include "runtime/skeleton/skeleton.h"

namespace wk {
namespace {

std::filesystem::path data_folder() {
  if (const char* env = std::getenv("WORKSHOP_DATA_DIR"); env && *env) return env;
  return WORKSHOP_SKELETON_ASSET_DIR;
}

TEST(SkeletonAssets, EveryGeneratedSkeletonReadsBackWhole) {
  const std::filesystem::path root = data_folder();
  std::vector<std::string> exports;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".json" &&
        std::filesystem::exists(std::filesystem::path(it->path()).replace_extension(".atlas")))
      exports.push_back(std::filesystem::relative(it->path(), root).generic_string());
  }
  if (exports.empty()) GTEST_SKIP() << "no skeleton exports under " << root << " yet";

  FileStorage storage(root, std::filesystem::temp_directory_path() / "wk_skel_assets_private");
  RecordingRenderer renderer;
  PictureLoader pictures(renderer, storage);
  for (const std::string& path : exports) {
    SCOPED_TRACE(path);
    SkeletonLoad loaded = load_skeleton(path, storage, pictures);
    ASSERT_TRUE(loaded.data) << loaded.error;
    const SkeletonInfo info = describe_skeleton(*loaded.data);
    EXPECT_TRUE(info.errors.empty()) << info.errors.front();
    EXPECT_FALSE(info.animations.empty());
    for (const auto& [name, seconds] : info.animations) EXPECT_GT(seconds, 0) << name;
    // Something of it shows: a skeleton whose attachments all miss the atlas draws nothing.
    SkeletonInstance skeleton(loaded.data);
    EXPECT_GT(skeleton.bounds().w, 0);
    release_skeleton(*loaded.data, pictures);
  }
}

}  // namespace
}  // namespace wk
