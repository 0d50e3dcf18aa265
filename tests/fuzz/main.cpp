// The libFuzzer program; run.sh builds it, seeds it and names the reader in the environment.
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* reader = std::getenv("READER");
    if (!reader || !feedReader(reader, {data, data + size})) std::abort();
    return 0;
}
