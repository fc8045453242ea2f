#pragma once

#include <fstream>

#include "engine/ui/ui.h"
#include "services/services.h"
#include "support/test_engine.h"

namespace halvex {

/// The engine with the stand-ins of the services, as the shipped config sets them up.
class ServicesTest : public testing::Test, public TestEngine {
public:
    ServicesTest() : services(LoadConfig(folder.path)) {}
    ~ServicesTest() override { engine.ClearScene(); }

    using TestEngine::Run;

    /// Touches a control and lets the game react. False when it is missing or covered.
    [[nodiscard]] bool Tap(std::string_view name) {
        const Ref<SceneObject> control = Scenes::Find(name);
        const bool reached = control && Ui::Tap(*control);
        RunFrames(3);
        return reached;
    }

    /// Runs until a new line of the trace fits the pattern.
    [[nodiscard]] bool Await(std::string_view pattern, float seconds = 30) {
        const int before = trace.Count(pattern);
        return RunUntil([&] { return trace.Count(pattern) > before; }, seconds);
    }

    std::string Journal() const { return TextOf(folder.path / "analytics.jsonl"); }

    Services services;
};

}  // namespace halvex
