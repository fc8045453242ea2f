#pragma once

namespace halvex {

class GameController;
struct PlayerRig;

/// Adds every screen of play to the scene that is being built, fills the controller's fields for them, and binds their
/// buttons. The vehicles' cameras may be set before or after.
void AddHud(GameController& controller, const PlayerRig& player);

}  // namespace halvex
