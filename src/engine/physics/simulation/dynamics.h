#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/joint.h"
#include "engine/physics/simulation/contacts.h"
#include "engine/physics/wheels.h"

class btRigidBody;
class btTypedConstraint;

namespace halvex::simulation {

class DynamicBody;
class Obstacle;

/// Bullet's world. It holds the free bodies and only those other solids that are near one, so its cost does not grow
/// with the city or the crowd.
class Dynamics : public System<Dynamics> {
public:
    Dynamics();
    ~Dynamics();

    /// Moves the free bodies, and adds the collisions that have begun.
    void Step(std::vector<Impact>& impacts);

    void Add(Joint& joint);
    void Remove(Joint& joint);
    void Add(Wheels& wheels) { vehicles.push_back(&wheels); }
    void Remove(Wheels& wheels) { std::erase(vehicles, &wheels); }

    // For what takes part.
    std::uint64_t NextSerial() { return ++serials; }
    void Admit(btRigidBody& body, LayerMask layers, LayerMask layersMet);
    /// Takes a body out, if it is in, to be admitted again.
    void Withdraw(btRigidBody& body);
    /// For good, with its joints.
    void Remove(btRigidBody& body);
    void WakeThoseOn(const btRigidBody& body);

private:
    struct World;
    struct Link {
        Joint* joint;
        std::unique_ptr<btTypedConstraint> constraint;  ///< While both its bodies are free.
    };
    using Couple = std::pair<std::uint64_t, std::uint64_t>;

    void PrepareBodies();
    void GatherObstacles();
    void Connect(Link& link);
    void Disconnect(Link& link);
    void FindImpacts(std::vector<Impact>& impacts);

    std::unique_ptr<World> world;
    std::vector<DynamicBody*> bodies;                              ///< Of this step.
    std::map<std::uint64_t, std::unique_ptr<Obstacle>> obstacles;  ///< By the serial of their proxy.
    std::vector<Link> links;
    std::vector<Wheels*> vehicles;
    std::vector<Couple> touching;  ///< The serials of those that touched in the last step, sorted.
    std::uint64_t serials = 0;
};

}  // namespace halvex::simulation
