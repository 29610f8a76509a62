// A libFuzzer program for one reader; WB_FUZZ_READER names its entry in Readers.h.
#include "Readers.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wb::fuzz::WB_FUZZ_READER({reinterpret_cast<const char*>(data), size});
    return 0;
}
