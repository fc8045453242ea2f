#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/system.h"

namespace halvex {

/// The scenes by name, behind the functions of `Scenes`.
struct SceneLoader : System<SceneLoader> {
    struct Entry {
        std::string name;
        std::function<void()> build;
    };

    /// At the end of a frame: carries out the load that was asked for, if any, and tells whether there was one.
    bool LoadPending();
    /// Before the first frame: loads the scene that was registered first.
    void LoadFirst();

    std::vector<Entry> scenes;
    std::optional<int> pending;
    int active = -1;
};

}  // namespace halvex
