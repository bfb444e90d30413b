// Replays the fuzz corpus through both readers, so builds without libFuzzer (gcc) still run
// every input the fuzzers kept, under the sanitizers when the build has them.
#include <gtest/gtest.h>

#include <filesystem>

#include "skeleton_fuzz_inputs.h"
#include "skeleton_test_rig.h"

namespace wk {
namespace {

void replay(const char* folder, void (*run)(std::string_view)) {
  const std::filesystem::path dir = std::filesystem::path(WORKSHOP_SKELETON_CORPUS_DIR) / folder;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    run(test::read_text_file(entry.path()));
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "the corpus folder " << dir << " is empty";
}

TEST(SkeletonCorpus, JsonReaderTakesEveryKeptInput) {
  replay("json", fuzz::run_skeleton_json);
}

TEST(SkeletonCorpus, AtlasReaderTakesEveryKeptInput) {
  replay("atlas", fuzz::run_atlas);
}

}  // namespace
}  // namespace wk
