// A content test suite's own run of the asset kit: the groups it names, made once for the suite
// into a scratch folder, and readers for what the run wrote. `Suite` gives every suite a scratch
// folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "output_dir.h"
#include "platform/pixels.h"
#include "process.h"
#include "temp_folder.h"

namespace wk::assetgen {

template <class Suite>
class KitRun : public ::testing::Test {
 protected:
  // Called from the suite's SetUpTestSuite: `--only` each of the groups.
  static void run_kit(std::initializer_list<std::string_view> groups) {
    scratch_ = std::make_unique<TempFolder>();
    std::vector<std::string> argv{WORKSHOP_ASSETGEN_PATH, "--out", data().string()};
    for (std::string_view group : groups) {
      argv.emplace_back("--only");
      argv.emplace_back(group);
    }
    const ProcessResult run = run_process(argv);
    ASSERT_TRUE(run.ok()) << run.error_output;
  }
  static void TearDownTestSuite() { scratch_.reset(); }

  static std::filesystem::path data() { return scratch_->path() / "data"; }
  // Empty for a file the run did not write.
  static std::vector<std::uint8_t> bytes(std::string_view relative) {
    return read_file_bytes(data() / std::string(relative)).value_or(std::vector<std::uint8_t>{});
  }
  // Empty (no size) for a missing or undecodable picture.
  static Pixels picture(std::string_view relative) {
    return decode_image(bytes(relative)).pixels.value_or(Pixels{});
  }
  // Discarded (is_discarded()) for a missing or malformed file.
  static nlohmann::json json(std::string_view relative) {
    const auto file = bytes(relative);
    return nlohmann::json::parse(file.begin(), file.end(), nullptr, false);
  }

 private:
  static inline std::unique_ptr<TempFolder> scratch_;
};

}  // namespace wk::assetgen
