#include "app/command_line.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/host/installation.h"
#include "engine/host/window.h"

namespace halvex {
namespace {

constexpr int kUsageError = 2;

/// A value that is empty or looks like a flag was most likely left out, as in `--data-dir --seed 5`, which would
/// otherwise make a folder named "--seed".
CLI::Validator Given() {
    const auto check = [](const std::string& value) {
        if (value.empty()) return std::string("its value is empty");
        return value.front() == '-' ? "its value is missing, since \"" + value + "\" looks like a flag" : std::string();
    };
    return {check, "", "given"};
}

/// Only plain decimal digits: "010" could be meant as octal, and a sign or "0x" as something else again.
void ReadSeed(const std::string& text, std::uint64_t& seed) {
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, seed);
    if (result.ec != std::errc() || result.ptr != end || (text.size() > 1 && text.front() == '0')) {
        throw CLI::ValidationError("--seed", "\"" + text + "\" is not a seed, which is a decimal number from 0 to " +
                                                 std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                                                 " without leading zeros");
    }
}

void ReadSize(const std::string& text, EngineOptions& options) {
    const auto read = [](std::string_view digits, int& pixels) {
        const char* const end = digits.data() + digits.size();
        const auto result = std::from_chars(digits.data(), end, pixels);
        return result.ec == std::errc() && result.ptr == end && pixels >= 160 && pixels <= 16384;
    };
    const std::size_t x = text.find('x');
    if (x == std::string::npos || !read(text.substr(0, x), options.width) ||
        !read(text.substr(x + 1), options.height)) {
        throw CLI::ValidationError("--size", text + " is not a size such as 1280x720, with sides from 160 to 16384");
    }
}

void AddSharedFlags(CLI::App& app, GameOptions& options) {
    app.set_version_flag("--version", "Halvex City " + std::string(Installation::Version()));
    app.add_option("--data-dir", options.engine.userFolder, "Folder of the preferences, config.json and analytics")
        ->type_name("DIR")
        ->check(Given());
    std::uint64_t& seed = options.engine.seed;
    app.add_option_function<std::string>(
           "--seed", [&seed](const std::string& text) { ReadSeed(text, seed); }, "Seed of the random numbers")
        ->type_name("N");
    app.add_option("--scene", options.firstScene, "Scene that opens after the title: MainMenu, GamePlay or AdTest")
        ->type_name("NAME")
        ->check(Given());
    EngineOptions& engine = options.engine;
    app.add_option_function<std::string>(
           "--size", [&engine](const std::string& text) { ReadSize(text, engine); }, "Size of the window")
        ->type_name("WxH");
}

std::optional<int> Parse(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::Error& error) {
        std::fprintf(stderr, "%s\n", PrintableLine(error.what()).c_str());
        return kUsageError;
    }
}

/// Refuses what the game would refuse before it starts, with the same line and exit code.
int CheckOptions(const GameOptions& options) {
    try {
        Game::CheckOptions(options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", PrintableLine(error.what()).c_str());
        return 1;
    }
}

}  // namespace

CommandLine ReadGameCommandLine(int argc, char** argv) {
    CommandLine line;
    EngineOptions& engine = line.game.engine;
    engine.interactive = true;
    engine.seed = std::random_device()();

    CLI::App app("Halvex City: fight, drive, ride and fly through an open city.", "halvex-city");
    AddSharedFlags(app, line.game);
    app.add_flag("--fullscreen", engine.fullscreen, "Fill the screen");
    // So that ./run.sh can refuse a bad flag as the game would, where it plays a tour instead.
    bool checkOnly = false;
    app.add_flag("--check-flags", checkOnly, "Only check the other flags, then exit without starting");
    // So that ./run.sh can play the tour where a display is named but does not answer.
    bool checkDisplay = false;
    app.add_flag("--check-display", checkDisplay, "Only check that a window can open, then exit: 0 if so, 1 if not");
    line.exitCode = Parse(app, argc, argv);
    if (!line.exitCode && checkOnly) line.exitCode = CheckOptions(line.game);
    if (!line.exitCode && checkDisplay) line.exitCode = Window::DisplayAnswers() ? 0 : 1;
    return line;
}

CommandLine ReadPlaythroughCommandLine(int argc, char** argv) {
    CommandLine line;
    CLI::App app("Plays Halvex City from a script, without a window.", "halvex-playthrough");
    AddSharedFlags(app, line.game);
    app.add_option("SCRIPT", line.script, "The script; see docs/playthroughs.md")->required();
    line.exitCode = Parse(app, argc, argv);
    return line;
}

}  // namespace halvex
