/*
 * Holds the parts of the simulation in one private state and fixes their order within a step.
 * Poses written by game code and kinematic moves come first, then the dynamics, then the contact
 * callbacks, with the colliders synchronised on both sides of the dynamics.
 */
#include "engine/physics/physics_system.h"

#include "engine/physics/simulation/body_set.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/scene/world.h"

namespace halvex {

using namespace simulation;

struct PhysicsSystem::State {
    ColliderSet colliders;
    NarrowPhase narrowPhase;
    Dynamics dynamics;
    BodySet bodies;
    Contacts contacts;
    std::vector<Impact> impacts;
};

PhysicsSystem::PhysicsSystem() : state(std::make_unique<State>()) {
    World::Get().destroying.Subscribe(this, [this] {
        // A collider that has been taken off a doomed body must let go of it while that is still readable.
        state->colliders.Synchronise();
        state->contacts.EndThoseOfStopped();
    });
}

// Defined here because the unique_ptr can destroy State only where that type is complete.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Step() {
    // These names bind by position, so they must keep the order in which State declares its
    // members.
    auto& [colliders, narrowPhase, dynamics, bodies, contacts, impacts] = *state;
    impacts.clear();
    bodies.BeginStep();
    colliders.Synchronise();
    dynamics.Step(impacts);
    // The dynamics have moved bodies since the first call, and the contacts must be judged at the
    // new poses.
    colliders.Synchronise();
    contacts.Update(impacts);
}

void PhysicsSystem::ShowDrawnPoses() {
    state->bodies.ShowDrawnPoses(Clock::Get().StepFraction());
}

void PhysicsSystem::RestoreTruePoses() {
    state->bodies.RestoreTruePoses();
}

}  // namespace halvex
