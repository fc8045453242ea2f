/*
 * Takes agents and obstacles through one crowd step per update: agents are enrolled and steered,
 * obstacles are slid to where their objects stand, then the crowd advances and the result is
 * written back to the agents' objects. The crowd belongs to the running mesh's world, which is
 * built on first need. A slot of -1 marks an agent or obstacle outside the crowd.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_world.h"

namespace halvex {

NavWorld* Navigation::Built() {
    if (!mesh) return nullptr;
    if (!mesh->world) mesh->world = std::make_unique<NavWorld>(built.For(*mesh));
    return mesh->world.get();
}

void Navigation::Use(Ref<NavMesh> next) {
    // Slots are numbers in the old mesh's world, so they are given up before that world is reset
    // and the mesh replaced.
    for (const Ref<NavMeshAgent>& agent : agents) Leave(agent->slot);
    for (const Ref<NavMeshObstacle>& obstacle : obstacles) Leave(obstacle->slot);
    if (mesh) mesh->world.reset();
    mesh = next;
}

void Navigation::Leave(int& slot) {
    if (slot >= 0) mesh->world->Remove(std::exchange(slot, -1));
}

void Navigation::Update() {
    if (agents.empty() || Time::Delta() == 0) return;
    NavWorld* world = Built();
    for (const Ref<NavMeshAgent>& agent : agents) {
        if (agent->slot < 0) {
            // Until it has a slot, the agent reports its object's own position, with or without a
            // mesh. A failed Add leaves -1 and is tried again at the next update.
            agent->nextPosition = agent->Object().Position();
            if (world) agent->slot = world->Add(agent->nextPosition, agent->radius);
        }
        if (agent->slot >= 0)
            world->Steer(agent->slot, agent->isStopped ? std::nullopt : agent->destination, agent->speed);
    }
    if (!world) return;

    for (const Ref<NavMeshObstacle>& obstacle : obstacles) {
        const Vec3 position = obstacle->Object().Position();
        // An obstacle that could not slide to its object, say after a jump across a wall, leaves
        // the crowd and is added at the new place in the same pass.
        if (obstacle->slot >= 0 && !world->Slide(obstacle->slot, position)) Leave(obstacle->slot);
        if (obstacle->slot < 0) obstacle->slot = world->Add(position, obstacle->radius);
    }
    world->Update(Time::Delta());
    for (const Ref<NavMeshAgent>& agent : agents) {
        if (agent->slot >= 0) Follow(*agent, *world);
    }
}

void Navigation::Follow(NavMeshAgent& agent, NavWorld& world) {
    SceneObject& object = agent.Object();
    agent.nextPosition = world.Position(agent.slot);
    if (agent.updatePosition) object.SetPosition(agent.nextPosition);
    if (!agent.destination || agent.isStopped) return;

    // A body that is moved by its animation trails the agent, so it aims ahead of the agent and not along it.
    constexpr float kArrived = 1.5f;
    const bool arrived = agent.RemainingDistance() < kArrived;
    const Vec3 aim = arrived ? *agent.destination : agent.nextPosition + world.Heading(agent.slot) * agent.radius;
    const Vec3 direction = Flat(aim - object.Position());
    // With no heading and the object already on its agent, the aim is the object's own position.
    // It then keeps its facing, as so short a vector gives no reliable yaw.
    if (Length(direction) < 0.05f) return;
    const float yaw = YawOf(object.Forward());
    const float most = agent.angularSpeed * Time::Delta();
    // With an angularSpeed of 120 and a delta of 0.02 the yaw changes by at most 2.4, by the sign
    // of the difference.
    object.SetRotation(Yaw(yaw + Clamp(DeltaAngle(yaw, YawOf(direction)), -most, most)));
}

}  // namespace halvex
