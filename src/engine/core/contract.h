#pragma once

namespace halvex {

/// Whether this build checks the promises that comments make, such as "main thread only". The sanitize build does;
/// in the others every check compiles to nothing.
#ifdef HALVEX_CHECK_CONTRACTS
inline constexpr bool kChecksContracts = true;
#else
inline constexpr bool kChecksContracts = false;
#endif

/// Whether this is the thread that main() runs on, which the frame runs on.
bool OnMainThread();

/// Says on stderr how `what` was misused, as in "Log::Write" "is for the main thread only, and ran on another", and
/// aborts: what the promise guards may already be corrupt.
[[noreturn]] void BreakContract(const char* what, const char* how);

/// For what a comment keeps to the main thread.
inline void ExpectMainThread(const char* what) {
    if constexpr (kChecksContracts) {
        if (!OnMainThread()) BreakContract(what, "is for the main thread only, and ran on another");
    }
}

}  // namespace halvex
