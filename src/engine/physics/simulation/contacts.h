#pragma once

#include <vector>

#include "engine/physics/simulation/narrow_phase.h"

namespace halvex::simulation {

/// Two solids that have begun to touch in this step, as the first is to be told of it.
struct Impact {
    int first;
    int second;
    Touch touch;
    Vec3 relativeVelocity;
};

/// Keeps the pairs of colliders that are near each other and of which one is a trigger or a walker, pushes the walkers
/// clear, and tells the objects of all contacts.
class Contacts {
public:
    /// After a step. `impacts` are those that Bullet found.
    void Update(std::vector<Impact>& impacts);
    /// Gives the exits that colliders owe which have stopped since the last step.
    void EndThoseOfStopped();

private:
    struct Pair {
        int first;
        int second;
        bool solid;
        bool touching = false;
        bool firstTold = false;  ///< Has had its enter, and so is owed an exit.
        bool secondTold = false;
        bool over = false;
    };

    void FindNewPairs();
    void Examine(Pair& pair, std::vector<Impact>& impacts);
    static void Collide(Pair& pair, std::vector<Impact>& impacts);
    static void Report(Pair& pair);

    std::vector<Pair> pairs;  ///< One for each two whose fat boxes overlap, oldest first.
    std::vector<Pair*> reports;
};

}  // namespace halvex::simulation
