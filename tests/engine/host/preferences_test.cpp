#include "engine/host/preferences.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "support/test_engine.h"

namespace halvex {
namespace {

namespace fs = std::filesystem;

class PreferencesFile : public testing::Test {
protected:
    TemporaryFolder folder;
    TraceRecorder trace;
    const EngineOptions options{.userFolder = folder.path};
    const fs::path file = folder.path / "preferences.json";
};

TEST_F(PreferencesFile, ValuesKeepTheirTypesAcrossARestart) {
    {
        const Engine engine(options);
        Preferences::SetInt("int", -3);
        Preferences::SetFloat("float", 2);
        Preferences::SetString("text", "\"é\"");
        Preferences::SetInt("deleted", 1);
        Preferences::DeleteKey("deleted");
    }
    const Engine engine(options);
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    EXPECT_EQ(Preferences::GetString("text"), "\"é\"");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST_F(PreferencesFile, AChangeIsWrittenWithoutBeingAskedFor) {
    Engine engine(options);
    Preferences::SetInt("unlock", 1);
    for (int frame = 0; frame < 30; ++frame) engine.RunFrame();
    for (int tries = 0; tries < 1000 && !fs::exists(file); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NE(TextOf(file).find("unlock"), std::string::npos);
}

TEST_F(PreferencesFile, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    const std::vector<std::string> damaged{"",
                                           "{\"a\": 1",
                                           "[1]",
                                           "{\"b\": 1}" + std::string(1, '\0') + "{\"a\": 1}",
                                           "{\"a\": null}",
                                           "{\"a\": 99999999999}",
                                           "{\"a\": 1e300}",
                                           "{\"a\": 1e999}",
                                           "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& text : damaged) {
        std::ofstream(file) << text;
        const Engine engine(options);
        EXPECT_FALSE(Preferences::HasKey("a"));
        Preferences::SetInt("a", 1);
    }
    EXPECT_EQ(trace.Count("warning *cannot be read*"), damaged.size());
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder.path)) {
        if (entry.path() != file) kept.push_back(TextOf(entry.path()));
    }
    EXPECT_TRUE(std::is_permutation(kept.begin(), kept.end(), damaged.begin(), damaged.end()));
}

TEST_F(PreferencesFile, AFullDiskKeepsTheOldFileWarnsAndIsTriedAgain) {
    std::ofstream(file) << "{\"old\": 1}";
    const Engine engine(options);
    fs::create_symlink("/dev/full", file.string() + ".tmp");
    Preferences::SetInt("new", 2);
    Preferences::Save();
    EXPECT_EQ(TextOf(file), "{\"old\": 1}");
    EXPECT_EQ(trace.Count("warning *cannot be written*"), 1);

    Preferences::Save();
    EXPECT_NE(TextOf(file).find("new"), std::string::npos);
}

TEST_F(PreferencesFile, AProcessKilledWhileItWritesLeavesAReadableFile) {
    std::ofstream(file) << "{\"count\": 0}";
    for (int round = 0; round < 15; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            const Engine engine(options);
            Preferences::SetString("bulk", std::string(50'000, 'x'));
            while (true) {
                Preferences::SetInt("count", Preferences::GetInt("count") + 1);
                Preferences::Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(20'000 + round * 1'700));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const Clock clock(MakeSimulatedTime());
        const Preferences preferences(file);
        ASSERT_TRUE(Preferences::HasKey("count"));
    }
}

}  // namespace
}  // namespace halvex
