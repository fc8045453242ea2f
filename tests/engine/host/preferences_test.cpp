/*
 * Checks how stored preferences survive restarts, damaged files, a full disk and killed writers.
 * An engine reads the file in its user folder when it starts and writes changes while frames run,
 * on Save, or at the latest when it is destroyed. A test therefore plays a restart by ending one
 * engine before it makes the next. The static calls of Preferences act on the store that exists at
 * that moment, and a damaged original is kept beside the new file.
 */
#include "engine/host/preferences.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/host/folder_lock.h"
#include "support/full_disk.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

namespace fs = std::filesystem;

class PreferencesFile : public testing::Test {
protected:
    // Declared before the options and the file, which take their paths from it.
    TemporaryFolder folder;
    TraceRecorder trace;
    const EngineOptions options{.userFolder = folder.path};
    const fs::path file = folder.path / "preferences.json";
};

TEST_F(PreferencesFile, ValuesKeepTheirTypesAcrossARestart) {
    {
        // The end of this block destroys the engine, which writes the file without a call to Save.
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
    // The whole number 2 was stored as a float and must come back as one, so asking for an integer
    // gives the default.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    EXPECT_EQ(Preferences::GetString("text"), "\"é\"");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST_F(PreferencesFile, AChangeIsWrittenWithoutBeingAskedFor) {
    Engine engine(options);
    Preferences::SetInt("unlock", 1);
    for (int frame = 0; frame < 30; ++frame) engine.RunFrame();
    // The write happens in the background, so the test waits for the file, for ten seconds at
    // most.
    for (int tries = 0; tries < 1000 && !fs::exists(file); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NE(TextOf(file).find("unlock"), std::string::npos);
}

TEST_F(PreferencesFile, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    // In each text "a" is missing, unusable or out of reach. In the second the 1 may be the start
    // of a longer number, and in the fourth "a" comes after a null character. The last nests
    // 100,000 arrays, which would exhaust the stack of a parser that recurses without a limit.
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
        // Makes the engine leave a good file at the end of the round, which the next damaged text
        // then replaces.
        Preferences::SetInt("a", 1);
    }
    EXPECT_EQ(trace.Count("warning *cannot be read*"), damaged.size());
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder.path)) {
        if (entry.path() != file && entry.path().filename() != FolderLock::kFileName) {
            kept.push_back(TextOf(entry.path()));
        }
    }
    // Compared in any order, since neither the names of the copies nor the order of the directory
    // is fixed. A copy that overwrote an earlier one would be missing here.
    EXPECT_TRUE(std::is_permutation(kept.begin(), kept.end(), damaged.begin(), damaged.end()));
}

TEST_F(PreferencesFile, OneOddValueCostsOnlyItselfAndTheOriginalIsKept) {
    // The integers are one beyond either end of 32 bits, then beyond 64 bits. 1e39 is too large
    // for a float and 1e400 for a double.
    const struct {
        const char* odd;
        bool setAside;
    } cases[] = {
        {"true", true},
        {"false", true},
        {"null", true},
        {"2147483648", true},
        {"-2147483649", true},
        {"1e39", true},
        {"{\"Cash\": 1}", true},
        {"[1, 2]", true},
        {"1e400", true},
        {"-1e400", true},
        {"99999999999999999999", true},
        {"-99999999999999999999", true},
        {"\"120\"", false},  // The store holds text too: only the reader who wants a number gets its default.
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.odd);
        const TemporaryFolder place;
        const fs::path stored = place.path / "preferences.json";
        const std::string text = fmt::format(
            "{{\"IsSniperUnlocked\": 1, \"Cash\": {}, \"Name\": \"Ana\", \"PlayerPosX\": 2.5, \"Level\": 4}}\n",
            each.odd);
        std::ofstream(stored) << text;
        const TraceRecorder heard;
        // The first start sets the original aside and warns. The second has to find a readable
        // file with the same values, so both together warn only once.
        for (int start = 0; start < 2; ++start) {
            const Engine engine({.userFolder = place.path});
            EXPECT_TRUE(Preferences::GetBool("IsSniperUnlocked"));
            EXPECT_EQ(Preferences::GetString("Name"), "Ana");
            EXPECT_EQ(Preferences::GetFloat("PlayerPosX"), 2.5f);
            EXPECT_EQ(Preferences::GetInt("Level"), 4);
            EXPECT_EQ(Preferences::GetInt("Cash", 7), 7);
        }
        EXPECT_EQ(heard.Count("warning *cannot be read*"), each.setAside ? 1 : 0);
        // The copy must equal the original byte for byte. Where nothing was set aside there is no
        // copy, which reads as empty.
        EXPECT_EQ(TextOf(place.path / "preferences.json.unreadable"), each.setAside ? text : "");
        if (!each.setAside) {
            EXPECT_EQ(TextOf(stored), text);
        }
    }
}

TEST_F(PreferencesFile, ACutOrDamagedFileKeepsTheValuesBeforeTheDamageAndTheOriginal) {
    const struct {
        // A std::string, because one case holds a null character that would end a C string.
        std::string text;
        std::vector<std::string> kept;
    } cases[] = {
        {R"({"a": 1, "b": "x", "c": 2.5)", {"a", "b"}},  // The number may have lost digits.
        {R"({"a": 1, "b": "x", "c": "y)", {"a", "b"}},
        {R"({"a": 1, "b": "x", "c": {"d": 1)", {"a", "b"}},
        {R"({"a": 1, "b": "x", "c": 1e400, "d)", {"a", "b"}},
        {R"({"a": 1, "b": "x")", {"a", "b"}},
        {R"({"a": 1, "b": "x"} {"c": 1})", {"a", "b"}},
        {R"({"a": 1, "b": "x")" + std::string(1, '\0') + R"(, "c": 1})", {"a", "b"}},
        {R"({"a": 1, "b": "x", "a": true, "c)", {"b"}},  // The last value of a key is the one that counts.
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const TemporaryFolder place;
        std::ofstream(place.path / "preferences.json") << each.text;
        const TraceRecorder heard;
        // What the first start could rescue must still be there at the second, without another
        // warning.
        for (int start = 0; start < 2; ++start) {
            const Engine engine({.userFolder = place.path});
            for (const char* key : {"a", "b", "c", "d"}) {
                EXPECT_EQ(Preferences::HasKey(key), std::ranges::count(each.kept, key) == 1) << key;
            }
        }
        EXPECT_EQ(heard.Count("warning *cannot be read in full*the other values are used."), 1);
        EXPECT_EQ(TextOf(place.path / "preferences.json.unreadable"), each.text);
    }
}

TEST_F(PreferencesFile, AStoredBoolIsOneOrZeroAndAnyOtherIntegerIsTrue) {
    const Engine engine(options);
    Preferences::SetInt("two", 2);
    Preferences::SetInt("minus", -1);
    Preferences::SetInt("zero", 0);
    Preferences::SetString("text", "1");
    // A text or a missing key gives the caller's default, which is why each key is read with both.
    // Stored integers ignore the default.
    const struct {
        const char* key;
        bool whenFalse;
        bool whenTrue;
    } cases[] = {{"two", true, true},
                 {"minus", true, true},
                 {"zero", false, false},
                 {"text", false, true},
                 {"missing", false, true}};
    for (const auto& each : cases) {
        EXPECT_EQ(Preferences::GetBool(each.key, false), each.whenFalse) << each.key;
        EXPECT_EQ(Preferences::GetBool(each.key, true), each.whenTrue) << each.key;
    }
    EXPECT_FALSE(Preferences::HasKey("missing"));

    Preferences::SetBool("two", false);
    Preferences::SetBool("zero", true);
    EXPECT_EQ(Preferences::GetInt("two", 9), 0);
    EXPECT_EQ(Preferences::GetInt("zero", 9), 1);
}

TEST_F(PreferencesFile, AFullDiskKeepsTheOldFileWarnsAndIsTriedAgain) {
    std::ofstream(file) << "{\"old\": 1}";
    const Engine engine(options);
    Preferences::SetInt("new", 2);
    {
        const FullDisk full(4);
        // Save reports no error to its caller: the failure shows only as a warning, and the old
        // file stays whole.
        Preferences::Save();
    }
    EXPECT_EQ(TextOf(file), "{\"old\": 1}");
    EXPECT_EQ(trace.Count("warning *cannot be written*"), 1);

    // Nothing is set again in between, so the failed change must still be waiting to be written.
    Preferences::Save();
    EXPECT_NE(TextOf(file).find("new"), std::string::npos);
    // The file and the engine's lock: no temporary is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 2);
}

// A temporary of its own must not make the file private: it keeps the mode that the user gives every new file.
TEST_F(PreferencesFile, TheFileHasTheModeOfEveryNewFileOfTheUser) {
    for (const mode_t mask : {022, 077}) {
        // The mask must stay in force until the engine is destroyed, since that is when the file
        // is written. The masks give 0644 and then 0600. The second round starts with the first
        // round's file, so rewriting it in place would leave 0644.
        const mode_t before = umask(mask);
        {
            const Engine engine(options);
            Preferences::SetInt("mask", static_cast<int>(mask));
        }
        umask(before);
        EXPECT_EQ(static_cast<mode_t>(fs::status(file).permissions()), 0666 & ~mask) << "umask " << std::oct << mask;
    }
}

/// Processes that write the file in a loop until they are killed, which happens at the latest with this.
struct Writers {
    Writers(const fs::path& file, int count) {
        for (int i = 0; i < count; ++i) {
            const pid_t writer = fork();
            if (writer != 0) {
                ids.push_back(writer);
                continue;
            }
            // The store is made directly, without an Engine, whose folder lock would refuse the
            // second writer. The child never leaves the loop below, so it cannot run on into the
            // test's own code.
            const Clock clock(MakeSimulatedTime());
            const Preferences preferences(file);
            // Makes each write large enough for a kill to fall in the middle of it.
            Preferences::SetString("bulk", std::string(50'000, 'x'));
            while (true) {
                Preferences::SetInt("count", Preferences::GetInt("count") + 1);
                Preferences::Save();
            }
        }
    }
    ~Writers() { Kill(); }
    void Kill() {
        // All are killed before the first wait, so none writes on while another is reaped.
        for (const pid_t writer : ids) kill(writer, SIGKILL);
        for (const pid_t writer : ids) waitpid(writer, nullptr, 0);
        // The destructor calls Kill again, also when a failed assertion leaves the test early.
        // With the list empty, it cannot signal a process that has since been given an old number.
        ids.clear();
    }

    std::vector<pid_t> ids;
};

// Two writers of one file, as two copies of the game on one folder were before the second was refused, killed at
// random moments.
TEST_F(PreferencesFile, WritersKilledAtRandomNeverLeaveAFileThatCannotBeRead) {
    std::ofstream(file) << "{\"count\": 0}";
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        Writers writers(file, 2);
        // The file is whole whenever it is looked at, and after the writers die.
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::microseconds(std::uniform_int_distribution(2'000, 30'000)(random));
        while (std::chrono::steady_clock::now() < end) {
            const std::string text = TextOf(file);
            // A file from a writer ends with a line break; the only other valid content is the
            // starting text, seen before the first write is through.
            ASSERT_TRUE((text.starts_with("{") && text.ends_with("}\n")) || text == "{\"count\": 0}")
                << "round " << round;
        }
        writers.Kill();

        const Clock clock(MakeSimulatedTime());
        const Preferences preferences(file);
        ASSERT_TRUE(Preferences::HasKey("count")) << "round " << round;
    }
    // The children's warnings do not reach this recorder, so it counts the reads of the parent
    // alone.
    EXPECT_EQ(trace.Count("warning *cannot be read*"), 0);
    // Only the file itself: what the killed writers left half written has been cleared away, and
    // without an Engine there is no lock file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace halvex
