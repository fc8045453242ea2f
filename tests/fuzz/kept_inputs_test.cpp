/*
 * Feeds the files of each listed folder to the reader that goes with it, and fails with the file's
 * name when the reader returns a fault.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/readers.h"

namespace halvex::fuzz {
namespace {

namespace fs = std::filesystem;

struct KeptInputs {
    const char* folder;  ///< Below tests/fuzz/inputs: what once broke the reader, and the seeds of its fuzzer.
    Reader read;
};

class EveryKeptInput : public testing::TestWithParam<KeptInputs> {};

TEST_P(EveryKeptInput, IsReadWithoutFault) {
    const fs::path folder = fs::path(HALVEX_FUZZ_INPUTS) / GetParam().folder;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(GetParam().read(bytes), "") << entry.path().filename();
        ++count;
    }
    // Without this, an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GT(count, 0) << "no inputs in " << folder;
}

// The folder also names the test, so it must be unique here and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, EveryKeptInput,
                         testing::Values(KeptInputs{"preferences", ReadPreferences}, KeptInputs{"config", ReadConfig},
                                         KeptInputs{"device_settings", ReadDeviceSettings}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace halvex::fuzz
