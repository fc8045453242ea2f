/*
 * Reads the command line, then builds the game and runs frames until the application is quitting.
 * A command line that is already dealt with, such as a call for help, ends the program with its
 * own exit code before the game is built. An exception from the game becomes one line on stderr
 * and exit code 1.
 */
#include <cstdio>
#include <exception>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/device.h"

namespace halvex {
namespace {

/// Shows the log on the terminal while it exists. A warning or an error is one line, whatever names from outside it
/// shows.
struct Console : Tracked {
    Console() { Log::MessageReceived().Subscribe(this, &Console::Print); }

    void Print(LogLevel level, std::string_view text) const {
        if (level == LogLevel::Info) {
            // A `string_view` need not end in a null character, so its length goes along as the
            // precision.
            std::fprintf(stdout, "%.*s\n", static_cast<int>(text.size()), text.data());
        } else {
            std::fprintf(stderr, "%s%s\n",
                         level == LogLevel::Error ? "error: " : "warning: ", PrintableLine(text).c_str());
        }
    }
};

void Play(GameOptions options) {
    // Declared before the game and so destroyed after it, which lets it print what is logged
    // during start and shutdown.
    const Console console;
    if (options.engine.userFolder.empty()) options.engine.userFolder = DefaultUserFolder();
    Game game(options);
    while (!Application::Get().IsQuitting()) game.engine.RunFrame();
}

}  // namespace
}  // namespace halvex

int main(int argc, char** argv) {
    const halvex::CommandLine line = halvex::ReadGameCommandLine(argc, argv);
    if (line.exitCode) return *line.exitCode;
    // Has to come before the first write to stdout. Lines then appear as they end, even in a pipe
    // or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        halvex::Play(line.game);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", halvex::PrintableLine(error.what()).c_str());
        return 1;
    }
}
