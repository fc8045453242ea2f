#pragma once

namespace halvex {

/// Logs the exception that is being handled as an error.
void LogCurrentException() noexcept;

/// Runs game code. An error that leaves it is logged, and the frame goes on.
template <class Function>
void Guarded(Function&& function) noexcept {
    try {
        function();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace halvex
