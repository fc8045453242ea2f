// The entry point of a coverage-guided fuzzer over one reader, which HALVEX_FUZZ_READER names; see scripts/fuzz.sh.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = halvex::fuzz::HALVEX_FUZZ_READER({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
