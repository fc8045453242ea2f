#include "engine/physics/physics_system.h"

#include "engine/physics/simulation/body_set.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/scene/world.h"

namespace halvex {

struct PhysicsSystem::Simulation {
    ColliderSet colliders;
    NarrowPhase narrowPhase;
    Dynamics dynamics;
    BodySet bodies;
    Contacts contacts;
    std::vector<Impact> impacts;
};

PhysicsSystem::PhysicsSystem() : simulation(std::make_unique<Simulation>()) {
    World::Get().destroying.Subscribe(this, [this] { simulation->contacts.EndThoseOfStopped(); });
}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Step() {
    auto& [colliders, narrowPhase, dynamics, bodies, contacts, impacts] = *simulation;
    impacts.clear();
    bodies.BeginStep();
    colliders.Synchronise();
    dynamics.Step(impacts);
    colliders.Synchronise();
    contacts.Update(impacts);
}

void PhysicsSystem::ShowDrawnPoses() {
    simulation->bodies.ShowDrawnPoses(Clock::Get().StepFraction());
}

void PhysicsSystem::RestoreTruePoses() {
    simulation->bodies.RestoreTruePoses();
}

}  // namespace halvex
