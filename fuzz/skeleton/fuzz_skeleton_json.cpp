// libFuzzer entry for the skeleton JSON reader (and the player behind it).
#include <cstddef>
#include <cstdint>

#include "skeleton_fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wk::fuzz::run_skeleton_json(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
