/*
 * Rethrows the exception being handled to find out its type, then logs its message or a fixed
 * text.
 */
#include "engine/core/guard.h"

#include <exception>

#include "engine/core/log.h"

namespace halvex {

void LogCurrentException() noexcept {
    try {
        // Valid only inside a catch block: with no exception in flight, this ends the program.
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    } catch (...) {
        Log::Write(LogLevel::Error, "An unknown error was thrown.");
    }
}

}  // namespace halvex
