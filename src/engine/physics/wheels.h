#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigidbody.h"

namespace halvex {

namespace simulation {
class DynamicBody;
class Dynamics;
}  // namespace simulation

/// A wheel that is a ray on a spring.
struct Wheel {
    Vec3 hub = kZero;      ///< Its centre in the body's space, when the vehicle stands on level ground.
    float radius = 0.35f;  ///< Metres.

    // What the driver does, read at every step.
    float steer = 0;  ///< Degrees; positive to the right.
    float drive = 0;  ///< Newtons forwards.
    float brake = 0;  ///< Newtons; counts only without drive.
    float grip = 2;   ///< The most force that the tyre passes on, for each newton that it carries.

    // What the last step found.
    bool grounded = false;
    float lift = 0;  ///< Metres by which the spring has let the hub rise.
    Vec3 groundNormal = kUp;
};

/// Carries the body on its object on sprung wheels. They rest while the body sleeps.
class Wheels final : public Component {
public:
    Wheels();
    ~Wheels() override;

    std::vector<Wheel> wheels;      ///< Their number and places are read at the first step after enabling.
    LayerMask ground = kAllLayers;  ///< What they roll on, of what the object's layer meets.
    float travel = 0.4f;            ///< Metres of spring.
    float stiffness = 160;          ///< Of all springs together, for each kilogram of the body.
    float compressionDamping = 15;  ///< Likewise.
    float reboundDamping = 18;      ///< Likewise.
    float rollInfluence = 0.1f;     ///< 1 lets cornering tip the body as it would a real one, 0 not at all.

    int GroundedCount() const;

private:
    friend class simulation::Dynamics;
    class Rig;

    void OnEnable() override;
    void OnDisable() override;
    /// Pushes the body for one step.
    void Roll(simulation::DynamicBody& body);

    std::unique_ptr<Rig> rig;
};

}  // namespace halvex
