// A small rig on disk for the skeleton tests: the same two-bone rig in the 3.8 and 4.x layouts,
// its atlas and a page picture, in a temporary data folder loaded the way the game loads it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/file_storage.h"
#include "platform/headless/recording_renderer.h"
#include "platform/pixels.h"
#include "runtime/picture_loader.h"
#include "runtime/skeleton/skeleton.h"
#include "runtime/skeleton/skeleton_data.h"

namespace wk::test {

inline std::string read_text_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string rig_file(const std::string& name) {
  return read_text_file(std::filesystem::path(WORKSHOP_SKELETON_TEST_DATA) / name);
}

class RigFolder {
 public:
  RigFolder()
      : dir_(std::filesystem::temp_directory_path() /
             ("wk_skel_" + std::to_string(std::random_device{}()))),
        storage(dir_, dir_ / "private"),
        pictures(renderer, storage) {
    std::filesystem::create_directories(dir_ / "rig");
    for (const char* name : {"rig_4x.json", "rig_38.json", "rig.atlas"}) {
      std::filesystem::copy_file(std::filesystem::path(WORKSHOP_SKELETON_TEST_DATA) / name,
                                 dir_ / "rig" / name);
    }
    // The 3.8 export shares the atlas under its own name, as the game looks it up.
    std::filesystem::copy_file(dir_ / "rig" / "rig.atlas", dir_ / "rig" / "rig_38.atlas");
    std::filesystem::copy_file(dir_ / "rig" / "rig.atlas", dir_ / "rig" / "rig_4x.atlas");
    Pixels page;
    page.width = page.height = 64;
    page.rgba.assign(64 * 64 * 4, 128);
    const std::vector<std::uint8_t> png = encode_png(page);
    std::ofstream(dir_ / "rig" / "rig.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  ~RigFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  void write(const std::string& path, const std::string& content) {
    std::filesystem::create_directories((dir_ / path).parent_path());
    std::ofstream(dir_ / path, std::ios::binary) << content;
  }

  std::shared_ptr<SkeletonData> load(std::string_view path) {
    SkeletonLoad loaded = load_skeleton(path, storage, pictures);
    EXPECT_TRUE(loaded.data) << path << ": " << loaded.error;
    return loaded.data;
  }

 private:
  std::filesystem::path dir_;

 public:
  FileStorage storage;
  RecordingRenderer renderer;
  PictureLoader pictures;
};

}  // namespace wk::test
