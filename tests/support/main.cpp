#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Takes the names of the tests that the filter selects, without running any.
std::vector<std::string> SelectedTests() {
    GTEST_FLAG_SET(list_tests, true);
    testing::internal::CaptureStdout();
    std::ignore = RUN_ALL_TESTS();
    testing::internal::GetCapturedStdout();
    GTEST_FLAG_SET(list_tests, false);

    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
        }
    }
    return names;
}

}  // namespace

// The game keeps what lasts for a run in static fields, so every test gets a process of its own.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const std::vector<std::string> names = SelectedTests();
    if (names.size() <= 1) return RUN_ALL_TESTS();

    std::string failed;
    for (const std::string& name : names) {
        if (fork() == 0) {
            GTEST_FLAG_SET(filter, name);
            return RUN_ALL_TESTS();
        }
        int status = 0;
        wait(&status);
        if (status != 0) failed += "FAILED " + name + "\n";
    }
    std::printf("\n%s%s\n", failed.c_str(), failed.empty() ? "All passed." : "");
    return failed.empty() ? 0 : 1;
}
