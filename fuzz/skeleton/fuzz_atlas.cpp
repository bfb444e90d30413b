// libFuzzer entry for the text atlas reader.
#include <cstddef>
#include <cstdint>

#include "skeleton_fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wk::fuzz::run_atlas(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
