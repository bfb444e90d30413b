// libFuzzer entry for one reader; the build names the reader with WORKSHOP_FUZZ_ENTRY.
#include <cstddef>
#include <cstdint>

#include "reader_fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wk::fuzz::WORKSHOP_FUZZ_ENTRY(wk::fuzz::Input(data, size));
  return 0;
}
