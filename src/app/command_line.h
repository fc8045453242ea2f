#pragma once

#include <optional>
#include <string>

#include "app/game.h"

namespace halvex {

/// What a program was asked to do. With `exitCode` set, it has printed its help, its version or an error, and is done.
struct CommandLine {
    GameOptions game;
    std::string script;
    std::optional<int> exitCode;
};

CommandLine ReadGameCommandLine(int argc, char** argv);
CommandLine ReadPlaythroughCommandLine(int argc, char** argv);

}  // namespace halvex
