#include "app/command_line.h"

#include <charconv>
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/host/installation.h"

namespace halvex {
namespace {

constexpr int kUsageError = 2;

void AddSharedFlags(CLI::App& app, GameOptions& options) {
    app.set_version_flag("--version", "Halvex City " + std::string(Installation::Version()));
    app.add_option("--data-dir", options.engine.userFolder, "Folder of the preferences, config.json and analytics")
        ->type_name("DIR");
    app.add_option("--seed", options.engine.seed, "Seed of the random numbers")->type_name("N");
    app.add_option("--scene", options.firstScene, "Scene that opens after the title: MainMenu, GamePlay or AdTest")
        ->type_name("NAME");
}

void ReadSize(const std::string& text, EngineOptions& options) {
    const auto read = [](std::string_view digits, int& pixels) {
        const auto result = std::from_chars(digits.begin(), digits.end(), pixels);
        return result.ec == std::errc() && result.ptr == digits.end() && pixels >= 160 && pixels <= 16384;
    };
    const std::size_t x = text.find('x');
    if (x == std::string::npos || !read(text.substr(0, x), options.width) ||
        !read(text.substr(x + 1), options.height)) {
        throw CLI::ValidationError("--size", text + " is not a size such as 1280x720, with sides from 160 to 16384");
    }
}

std::optional<int> Parse(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return kUsageError;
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
    app.add_option_function<std::string>(
           "--size", [&engine](const std::string& text) { ReadSize(text, engine); }, "Size of the window")
        ->type_name("WxH");
    line.exitCode = Parse(app, argc, argv);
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
