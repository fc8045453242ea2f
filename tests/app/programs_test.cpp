#include <cstdio>
#include <fstream>

#include <fmt/core.h>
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
    const std::filesystem::path bin = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::FILE* pipe =
        popen(fmt::format("cd '{}' && PATH='{}':$PATH && {}", folder.string(), bin.string(), command).c_str(), "r");
    Outcome outcome;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(Programs, BadInputGivesOneLineThatNamesItAndAnExitCode) {
    const struct {
        const char* command;
        const char* script;
        int exitCode;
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
        {"flock in-use.lock halvex-city --data-dir .", "", 1, "/* is in use by another copy of the game.*"},
        {"flock in-use.lock halvex-playthrough --data-dir . s.play", "", 1, "s.play: /* is in use by another copy*"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} with \"{}\"", each.command, each.script));
        const TemporaryFolder folder;
        std::ofstream(folder.path / "s.play") << each.script;
        const Outcome outcome = RunIn(folder.path, fmt::format("{} 2>&1 >/dev/null", each.command));
        EXPECT_EQ(outcome.exitCode, each.exitCode);
        EXPECT_TRUE(Trace::Matches(each.complaint, outcome.output)) << outcome.output;
        EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << outcome.output;
    }
}

TEST(Programs, TheMenuComesThreeSecondsAfterTheTitle) {
    const TemporaryFolder folder;
    const Outcome outcome = RunIn(folder.path, "echo 'wait 4' >s.play && halvex-playthrough s.play | grep ' scene '");
    EXPECT_EQ(outcome.output, "0.00 scene Boot\n3.02 scene MainMenu\n");
}

TEST(Programs, QuittingBehindAnAdIsClean) {
    const TemporaryFolder folder;
    std::ofstream(folder.path / "s.play") << "forbid error *\nexpect scene MainMenu\nwait 2\ntap Play\n"
                                             "expect ad show interstitial *";
    EXPECT_EQ(RunIn(folder.path, "halvex-playthrough --data-dir . s.play").exitCode, 0);
}

class LongRepeatability : public testing::TestWithParam<const char*> {};

TEST_P(LongRepeatability, ASeedGivesTheSameGameOnOneCoreAndOnAllWhetherOrNotItIsDrawn) {
    const TemporaryFolder folder;
    std::ofstream(folder.path / "config.json") << R"({"ads": {"fill": false}})";
    const auto play = [&](const char* launcher, int seed, const char* drawing) {
        std::ofstream(folder.path / "s.play") << fmt::format(
            "expect scene MainMenu\ntap {}\nexpect scene GamePlay\nwait 5\n{}\nmonkey 20\nprint hash\nmonkey 40\nprint "
            "hash",
            GetParam(), drawing);
        const Outcome outcome = RunIn(
            folder.path,
            fmt::format("rm -f preferences.json; {} halvex-playthrough --data-dir . --seed {} s.play", launcher, seed));
        EXPECT_EQ(outcome.exitCode, 0);
        return outcome.output;
    };
    const std::string trace = play("", 5, "");
    EXPECT_EQ(trace, play("taskset -c $(taskset -cp $$ | grep -oE '[0-9]+$')", 5, "screenshot s.png"));
    EXPECT_NE(trace, play("", 6, ""));
}

INSTANTIATE_TEST_SUITE_P(, LongRepeatability, testing::Values("Play", "PlayZombie", "PlayStunt"));

}  // namespace
}  // namespace halvex
