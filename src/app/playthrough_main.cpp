#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/playthrough/playthrough.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/host/temporary_folder.h"

namespace halvex {
namespace {

/// Prints the trace while it exists.
struct TracePrinter : Tracked {
    TracePrinter() {
        Trace::LineWritten().Subscribe(this, [this](std::string_view line) {
            if (Clock::Exists()) seconds = Time::RealNow();
            fmt::print("{:.2f} {}\n", seconds, line);
        });
    }

    double seconds = 0;
};

/// One line that names the script, whatever bytes the script or the message hold.
void Refuse(const std::string& script, std::string_view message) {
    std::fprintf(stderr, "%s\n", PrintableLine(script + ": " + std::string(message)).c_str());
}

std::string ReadScript(const std::string& path) {
    std::ifstream file(path);
    std::error_code ignored;
    if (!file || std::filesystem::is_directory(path, ignored)) throw ScriptError("the script cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Names the fresh data folders, so that those that killed runs left can be told from those of other programs.
constexpr std::string_view kFolderMaker = "halvex-playthrough";

void Play(CommandLine line) {
    const Script script = ParseScript(ReadScript(line.script));
    TemporaryFolder::RemoveLeftovers(kFolderMaker);
    std::optional<TemporaryFolder> fresh;
    if (line.game.engine.userFolder.empty()) line.game.engine.userFolder = fresh.emplace(kFolderMaker).path;

    const TracePrinter printer;
    Playthrough playthrough(line.game.engine.seed);
    {
        Game game(line.game);
        playthrough.Run(game.engine, script);
    }
    playthrough.CheckEnd();
}

}  // namespace
}  // namespace halvex

int main(int argc, char** argv) {
    const halvex::CommandLine line = halvex::ReadPlaythroughCommandLine(argc, argv);
    if (line.exitCode) return *line.exitCode;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        halvex::Play(line);
        return 0;
    } catch (const halvex::ScriptError& error) {
        halvex::Refuse(line.script, error.what());
        return 2;
    } catch (const std::exception& error) {
        halvex::Refuse(line.script, error.what());
        return 1;
    }
}
