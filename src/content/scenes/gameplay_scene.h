#pragma once

namespace halvex {

/// "GamePlay": the city with everything of all three modes in it. Its controller switches on what the mode needs.
void BuildGameplayScene();

}  // namespace halvex
