// Replays every kept input of the reader fuzzers, so that builds without libFuzzer (gcc) run
// them too, under the sanitizers when the build has them. A broken check aborts the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/extensions.h"
#include "reader_fuzz_inputs.h"

namespace wk {
namespace {

struct Reader {
  const char* folder;
  void (*run)(fuzz::Input);
};

void PrintTo(const Reader& reader, std::ostream* out) {
  *out << reader.folder;
}

class ReaderCorpus : public ::testing::TestWithParam<Reader> {};

TEST_P(ReaderCorpus, TakesEveryKeptInput) {
  const std::filesystem::path dir =
      std::filesystem::path(WORKSHOP_READER_CORPUS_DIR) / GetParam().folder;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    GetParam().run(bytes);
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "the corpus folder " << dir << " is empty";
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderCorpus,
    ::testing::Values(Reader{"settings", fuzz::run_settings}, Reader{"shelf", fuzz::run_shelf},
                      Reader{"ini", fuzz::run_ini},
                      Reader{"key_value_files", fuzz::run_key_value_files},
                      Reader{"pack_manifest", fuzz::run_pack_manifest},
                      Reader{"pack_archive", fuzz::run_pack_archive},
                      Reader{"pack_answers", fuzz::run_pack_answers},
                      Reader{"async_messages", fuzz::run_async_messages},
                      Reader{"touch_script", fuzz::run_touch_script}, Reader{"png", fuzz::run_png},
                      Reader{"ogg", fuzz::run_ogg}),
    [](const ::testing::TestParamInfo<Reader>& info) { return std::string(info.param.folder); });

fuzz::Input bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Found by the message fuzzer: a message or an answer whose "id", "event", "status" or "r" was
// not a text threw out of the game's handlers. They are ignored now, as an unknown id is.
TEST(ReaderRegressions, FieldsOfTheWrongKindAreIgnored) {
  fuzz::run_async_messages(
      bytes_of("{\"id\":5}\n{\"id\":\"Update\",\"event\":[]}\n"
               "{\"id\":\"remote_assets\",\"status\":{}}\n{\"id\":\"assets_copy\",\"x\":1}\n"));
  fuzz::run_pack_answers(bytes_of(R"({"r":5})"));
  fuzz::run_pack_answers(bytes_of(R"({"r":null})"));
  EXPECT_EQ(text_field(nlohmann::json::parse(R"({"id":5})"), "id"), "");
  EXPECT_EQ(text_field(nlohmann::json::parse(R"({"id":"Update"})"), "id"), "Update");
  EXPECT_EQ(text_field(nlohmann::json::array(), "id"), "");
}

}  // namespace
}  // namespace wk
