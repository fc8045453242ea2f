#pragma once

namespace halvex {

/// The whole static world of `sites`, with its colliders, props, ad boards and event triggers. The harbour's basin is
/// left dry for its waves.
void AddCity();

/// The same city only to look at, behind a menu: no colliders, props or boards, and still water in the harbour.
void AddCityBackdrop();

}  // namespace halvex
