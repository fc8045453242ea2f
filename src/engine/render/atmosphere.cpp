/*
 * Keeps the stage's list of enabled atmospheres in the order of their enabling.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/stage.h"

namespace halvex {

void Atmosphere::OnEnable() {
    Stage::Get().atmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(Stage::Get().atmospheres, this);
}

}  // namespace halvex
