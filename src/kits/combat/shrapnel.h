#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// A piece of something that has burst. Each time that it is activated it flies off from its parent's origin, tumbles
/// as a body, and in the end its first child, which shows it, shrinks away.
class Shrapnel : public Component {
public:
    float startRadius = 0.3f;  ///< Metres beside and above the origin.
    float speed = 5;           ///< Metres a second, at most.
    float life = 3;            ///< Seconds.

private:
    void OnEnable() override;
    void OnUpdate() override;

    float age = 0;
};

}  // namespace halvex
