// The libFuzzer entry of one target; CENOSKOP_FUZZ_ENTRY names its entry function.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return cenoskop::fuzz::CENOSKOP_FUZZ_ENTRY(data, size);
}
