/*
 * Runs the game's programs as a user would, from a shell in a temporary folder, and judges them by
 * exit code, output and the files they leave. RunIn() starts each command and collects what it
 * prints. The first tests give bad input or refuse a start and check the complaint and the
 * untouched folder. The others cover file modes, leftovers of killed runs, timing and quitting.
 * The long test compares whole outputs to show that a seed fixes the game.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/core/log.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

struct Outcome {
    int exitCode = 0;
    std::string output;
};

/// Runs a shell command in the folder, with the game's programs on the path.
Outcome RunIn(const std::filesystem::path& folder, const std::string& command) {
    // The programs are expected beside the test's own executable, which makes the tests
    // independent of the folder they are started from.
    const std::filesystem::path bin = std::filesystem::canonical("/proc/self/exe").parent_path();
    // The path is set for the shell itself, so it also holds for programs started through env,
    // flock or timeout. Only standard output reaches the pipe; a command that wants its errors
    // read must redirect them.
    std::FILE* pipe =
        popen(fmt::format("cd '{}' && PATH='{}':$PATH && {}", folder.string(), bin.string(), command).c_str(), "r");
    Outcome outcome;
    // An int can hold EOF apart from the byte 0xff, which a char could not.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
    const int status = pclose(pipe);
    // A command ended by a signal has no exit code and gets -1, which no test expects.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(Programs, BadInputGivesOneLineThatNamesItAndAnExitCode) {
    // Seeds are plain decimal numbers: 010 and 0x10 are refused, and so is 18446744073709551616,
    // which is 2 to the 64th and one too many for 64 bits. An option is not taken as the value of
    // the one before it. Here flock plays the other copy of the game by holding the lock while the
    // command runs, and timeout ends a windowed game that starts after all.
    const struct {
        const char* command;
        // Written to s.play before the command runs. "tap Play" after one second fails because the
        // menu comes only after three, and the second "expect scene Boot" fails because the first
        // has already used up that event.
        const char* script;
        // 2 means that the command line or the script cannot be taken as written, 1 that a
        // well-formed request could not be carried out. A bad config.json counts as the latter.
        int exitCode;
        // A pattern in which * stands for any text. Control characters from the input are expected
        // as escapes, such as \n for a line break, which keeps the complaint to one line.
        const char* complaint;
    } cases[] = {
        {"halvex-city --nonsense", "", 2, "*--nonsense*"},
        {"halvex-city --size 12by7", "", 2, "*12by7*"},
        {"halvex-city --seed -1", "", 2, "--seed: \"-1\"*"},
        {"halvex-city --seed 18446744073709551616", "", 2, "--seed: \"18446744073709551616\"*"},
        {"halvex-playthrough --seed 010 s.play", "", 2, "--seed: \"010\"*"},
        {"halvex-playthrough --seed 0x10 s.play", "", 2, "--seed: \"0x10\"*"},
        {"halvex-city --data-dir --seed 5", "", 2, "--data-dir:*\"--seed\"*"},
        {"halvex-playthrough --data-dir --seed s.play", "", 2, "--data-dir:*\"--seed\"*"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY halvex-city --data-dir .", "", 1, "*display*"},
        {"SDL_VIDEODRIVER=dummy halvex-city --data-dir .", "", 1, "*needs OpenGL ES 3*"},
        {"halvex-playthrough --scene Nowhere s.play", "", 1, "*Nowhere*"},
        {"halvex-playthrough missing.play", "", 2, "missing.play*"},
        {"halvex-playthrough s.play", "# fine\nwait 1\nfly 3", 2, "*line 3 (fly 3)*"},
        {"halvex-playthrough s.play", "wait -1", 2, "*line 1*"},
        {"halvex-playthrough s.play", "wait 1 2", 2, "*line 1*"},
        {"halvex-playthrough s.play", "key NoSuchKey", 2, "*line 1*"},
        {"halvex-playthrough s.play", "stick Sideways 1", 2, "*line 1*"},
        {"halvex-playthrough s.play", "goto 0 nan 0", 2, "*line 1*"},
        {"halvex-playthrough s.play", "goto 0 0 -1000", 2, "*line 1*"},
        {"halvex-playthrough s.play", "goto 1e30 0 0", 2, "*line 1*"},
        {"halvex-playthrough s.play", "button Throttle 1", 2, "*line 1*"},
        {"halvex-playthrough s.play", "button Gas 2", 2, "*line 1*"},
        {"halvex-playthrough s.play", "button Gas 0.5", 2, "*line 1*"},
        {"halvex-playthrough s.play", "wait 1\ntap Play", 1, "*line 2 (tap Play)*"},
        {"halvex-playthrough s.play", "expect scene Boot\nexpect scene Boot", 1, "*line 2*"},
        {"halvex-playthrough s.play", "forbid scene *\nwait 4", 1, "*line 2*scene MainMenu*"},
        {"echo '{\"ads\": 3}' >config.json && halvex-playthrough --data-dir . s.play", "", 1, "*config.json*ads*"},
        {"echo '{' >config.json && halvex-city --data-dir .", "", 1, "*config.json*JSON*"},
        {"SDL_VIDEODRIVER=offscreen flock in-use.lock timeout 60 halvex-city --data-dir .", "", 1,
         "/* is in use by another copy of the game.*"},
        {"flock in-use.lock halvex-playthrough --data-dir . s.play", "", 1, "s.play: /* is in use by another copy*"},
        {"mkdir in-use.lock && halvex-playthrough --data-dir . s.play", "", 1,
         "s.play: /*/in-use.lock cannot be opened to keep the folder to one copy of the game: *"},
        {"SDL_VIDEODRIVER=offscreen timeout 60 halvex-city --data-dir s.play", "", 1, "/*/s.play is not a folder.*"},
        {"halvex-playthrough --data-dir s.play s.play", "", 1, "s.play: /*/s.play is not a folder.*"},
        {"halvex-city --check-flags --scene Bogus", "", 1, "There is no scene named \"Bogus\".*"},
        {"halvex-city --seed \"$(printf '5\\n\\tx')\"", "", 2, "--seed: \"5\\n\\tx\"*"},
        {"printf 'wa\\000it 1\\033\\n' >s.play && halvex-playthrough s.play", "", 2,
         "s.play: line 1 (wa\\0it 1\\x1b)*"},
        {"touch \"$(printf 'a\\nb')\" && halvex-playthrough --data-dir \"$(printf 'a\\nb')\" s.play", "", 1,
         "s.play: /*/a\\nb is not a folder.*"},
        {"halvex-playthrough --scene \"$(printf 'A\\tB')\" s.play", "", 1,
         "s.play: There is no scene named \"A\\tB\".*"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} with \"{}\"", each.command, each.script));
        const TemporaryFolder folder;
        std::ofstream(folder.path / "s.play") << each.script;
        // The order of the redirections matters: errors go to the pipe first, then standard output
        // is dropped. The other way round, both would be dropped. They apply to the last command
        // of a chain, which is the program under test.
        const Outcome outcome = RunIn(folder.path, fmt::format("{} 2>&1 >/dev/null", each.command));
        EXPECT_EQ(outcome.exitCode, each.exitCode);
        EXPECT_TRUE(Trace::Matches(each.complaint, outcome.output)) << outcome.output;
        // The first line break must also be the last character. With no output both sides would be
        // npos and agree, but the pattern above has failed by then.
        EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << outcome.output;
        const std::string_view line = std::string_view(outcome.output).substr(0, outcome.output.find('\n'));
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and a path
        // with accented letters would count as control characters.
        const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), control)) << outcome.output;
    }
}

/// Every file below the folder, with its content.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Folders are entered too, with "/" for content, so a new empty folder makes a difference.
        // Relative paths serve as the keys.
        files[entry.path().lexically_relative(folder).string()] = entry.is_regular_file() ? TextOf(entry.path()) : "/";
    }
    return files;
}

TEST(Programs, ARefusedStartLeavesTheDataFolderAsItWas) {
    const struct {
        // Runs before the first snapshot, so what it makes belongs to the expected state; "true"
        // does nothing. The lock is touched here because flock would otherwise create it later and
        // look like a change made by the game.
        const char* setUp;
        // The folder named "missing" must not be created. The case without --data-dir points the
        // home folder into the temporary one, so a default data folder made there would show up as
        // well.
        const char* command;
    } cases[] = {
        {"true", "halvex-city --data-dir data --scene Bogus"},
        {"true", "SDL_VIDEODRIVER=offscreen timeout 60 halvex-city --data-dir data --scene Bogus"},
        {"true", "halvex-playthrough --data-dir data --scene Bogus s.play"},
        {"true", "env -u DISPLAY -u WAYLAND_DISPLAY halvex-city --data-dir data"},
        {"true", "env -u DISPLAY -u WAYLAND_DISPLAY halvex-city --data-dir missing"},
        {"true", "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME=\"$PWD\" halvex-city"},
        {"true", "SDL_VIDEODRIVER=dummy halvex-city --data-dir data"},
        {"echo '{\"ads\": 3}' >data/config.json", "halvex-playthrough --data-dir data s.play"},
        {"echo '{\"ads\": 3}' >data/config.json", "SDL_VIDEODRIVER=offscreen timeout 60 halvex-city --data-dir data"},
        {"touch data/in-use.lock", "flock data/in-use.lock halvex-playthrough --data-dir data s.play"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.command);
        const TemporaryFolder folder;
        std::ofstream(folder.path / "s.play") << "wait 1";
        std::filesystem::create_directory(folder.path / "data");
        // Gives a program that saved its preferences too early something to overwrite.
        std::ofstream(folder.path / "data" / "preferences.json") << R"({"Cash": 12, "Music": true})";
        RunIn(folder.path, each.setUp);
        const auto before = Snapshot(folder.path);
        EXPECT_EQ(RunIn(folder.path, fmt::format("{} 2>/dev/null >/dev/null", each.command)).exitCode, 1);
        EXPECT_EQ(Snapshot(folder.path), before);
    }
}

// A file made private, or left open to the group, against the user's wish would be a surprise, as with any program.
TEST(Programs, EveryFileOfTheDataFolderHasTheModeOfEveryNewFileOfTheUser) {
    // New files start from 0666 less the mask: 002 gives 0664 and 027 gives 0640. Two masks are
    // needed, as a fixed mode could fit one of them by chance.
    for (const mode_t mask : {002, 027}) {
        const TemporaryFolder folder;
        std::ofstream(folder.path / "s.play") << "wait 4";
        // The data folder does not exist yet, so the program makes it and the files in it under
        // this mask.
        ASSERT_EQ(RunIn(folder.path,
                        fmt::format("umask {:03o} && halvex-playthrough --data-dir data s.play >/dev/null", mask))
                      .exitCode,
                  0);
        for (const char* name : {"preferences.json", "analytics.jsonl", "in-use.lock"}) {
            const auto mode = std::filesystem::status(folder.path / "data" / name).permissions();
            EXPECT_EQ(static_cast<mode_t>(mode), 0666 & ~mask) << name << " with the umask " << std::oct << mask;
        }
    }
}

TEST(Programs, APlaythroughRemovesTheFoldersThatKilledOnesLeft) {
    const TemporaryFolder folder;
    std::ofstream(folder.path / "long.play") << "wait 100000";
    std::ofstream(folder.path / "s.play") << "wait 1";
    // TMPDIR puts the temporary folders where they can be counted. The loop waits up to 20 s for
    // the lock file, the sign that the first run has set up its folder. Signal 9 cannot be caught,
    // so that run has no chance to tidy up, and waiting for it makes sure it is gone. One folder
    // is then left, and none after the second run.
    const Outcome outcome = RunIn(folder.path, R"(export TMPDIR="$PWD"
        halvex-playthrough long.play >/dev/null &
        for _ in $(seq 400); do [ -e halvex-playthrough-*/in-use.lock ] && break; sleep 0.05; done
        kill -9 $!; wait $!
        ls -d halvex-playthrough-* | wc -l
        halvex-playthrough s.play >/dev/null && ls -d halvex-playthrough-* 2>/dev/null | wc -l)");
    EXPECT_EQ(outcome.output, "1\n0\n");
}

// Times are those of the game and not of the wall clock, so they can be compared to the hundredth.
TEST(Programs, TheMenuComesThreeSecondsAfterTheTitle) {
    const TemporaryFolder folder;
    const Outcome outcome = RunIn(folder.path, "echo 'wait 4' >s.play && halvex-playthrough s.play | grep ' scene '");
    EXPECT_EQ(outcome.output, "0.00 scene Boot\n3.02 scene MainMenu\n");
}

TEST(Programs, QuittingBehindAnAdIsClean) {
    const TemporaryFolder folder;
    // The script ends as soon as the interstitial shows, so the program quits with the ad still
    // open. Any error before that fails the run too.
    std::ofstream(folder.path / "s.play") << "forbid error *\nexpect scene MainMenu\nwait 2\ntap Play\n"
                                             "expect ad show interstitial *";
    EXPECT_EQ(RunIn(folder.path, "halvex-playthrough --data-dir . s.play").exitCode, 0);
}

// The parameter is the menu control that starts the mode, as it is put into the script's tap.
class LongRepeatability : public testing::TestWithParam<const char*> {};

TEST_P(LongRepeatability, ASeedGivesTheSameGameOnOneCoreAndOnAllWhetherOrNotItIsDrawn) {
    const TemporaryFolder folder;
    std::ofstream(folder.path / "config.json") << R"({"ads": {"fill": false}})";
    const auto play = [&](const char* launcher, int seed, const char* drawing) {
        // The hash is printed twice, after 20 and after 60 seconds of random play. The drawing
        // line stays in the script even when it is empty, so the line numbers are the same in each
        // run.
        std::ofstream(folder.path / "s.play") << fmt::format(
            "expect scene MainMenu\ntap {}\nexpect scene GamePlay\nwait 5\n{}\nmonkey 20\nprint hash\nmonkey 40\nprint "
            "hash",
            GetParam(), drawing);
        // Preferences saved by one run would change the start of the next, so they are removed
        // first. The configuration stays.
        const Outcome outcome = RunIn(
            folder.path,
            fmt::format("rm -f preferences.json; {} halvex-playthrough --data-dir . --seed {} s.play", launcher, seed));
        EXPECT_EQ(outcome.exitCode, 0);
        return outcome.output;
    };
    const std::string trace = play("", 5, "");
    // taskset lists the cores this shell may use, and grep keeps the last number, which pins the
    // run to that one core. This run also takes a screenshot.
    EXPECT_EQ(trace, play("taskset -c $(taskset -cp $$ | grep -oE '[0-9]+$')", 5, "screenshot s.png"));
    // Guards the comparison above: if the seed had no effect on the output, equal traces would
    // prove nothing.
    EXPECT_NE(trace, play("", 6, ""));
}

INSTANTIATE_TEST_SUITE_P(, LongRepeatability, testing::Values("Play", "PlayZombie", "PlayStunt"));

}  // namespace
}  // namespace halvex
