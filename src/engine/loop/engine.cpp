#include "engine/loop/engine.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/host/application.h"
#include "engine/host/device.h"
#include "engine/host/folder_lock.h"
#include "engine/host/preferences.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/drawing/screenshot.h"
#include "engine/render/stage.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tweener.h"
#include "engine/scene/world.h"
#include "engine/ui/drawing/ui_renderer.h"
#include "engine/ui/ui.h"

namespace halvex {

/// In the order of construction: each may use those above it. What can refuse to start comes before the user folder,
/// so that a start that is refused leaves it as it was.
struct Engine::Systems : Tracked {
    explicit Systems(const EngineOptions& options)
        : clock(options.interactive ? MakeSystemTime() : MakeSimulatedTime(options.simulatedFrameRate)),
          application(options.userFolder),
          device(options.interactive),
          window({options.interactive, {options.width, options.height}, options.fullscreen}),
          userFolder(options.userFolder),
          preferences(options.userFolder / "preferences.json") {
        ui.SetWindowSize(window.PixelSize());
        application.pauseChanged.Subscribe(this, &Systems::OnPauseChanged);
        if (options.interactive) audio.OpenSoundCard();
        window.Show();
    }

    void OnPauseChanged(bool paused);
    void RunFrame();
    void Simulate();
    void Present();
    void Draw(GLuint target);
    void Show();
    void FinishFrame();

    Clock clock;
    Application application;
    Device device;
    Input input;
    Ui ui;
    Window window;
    const FolderLock userFolder;  ///< Made, and taken before anything is written there.
    Preferences preferences;
    Stage stage;
    std::optional<Renderer> renderer;  ///< Made for the first frame that is drawn.
    UiRenderer uiRenderer;
    AudioSystem audio;

    ManagedHeap heap;
    World world;
    Scheduler scheduler;
    Tweener tweener;
    Animation animation;
    Resources resources;
    SceneLoader scenes;
    PhysicsSystem physics;
    Navigation navigation;
};

void Engine::Systems::OnPauseChanged(bool paused) {
    ui.ReleaseAll();
    audio.SetPaused(paused);
    world.SendApplicationPause(paused);
    if (paused) Preferences::Save();
}

void Engine::Systems::RunFrame() {
    clock.Source().WaitForFrame(application.targetFrameRate);
    clock.Tick();
    window.PollEvents();
    ui.SetWindowSize(window.PixelSize());
    stage.SetWindowSize(window.PixelSize());
    input.BeginFrame();
    application.servicesDue.Raise();

    if (application.IsPaused()) {
        ui.Update();
        Show();
    } else {
        Simulate();
        Present();
        FinishFrame();
    }
    world.DestroyDoomed();
    if (heap.automatic) heap.Collect();
    preferences.Update();
    // Touches are aimed at what was seen last. Without a window that is what the frame leaves, which is what whoever
    // drives the engine looks at.
    if (!window.IsShowing()) ui.Present();
}

void Engine::Systems::Simulate() {
    clock.BeginFrame();
    world.RunStarts();
    while (clock.NextPhysicsStep()) {
        world.Run(Message::PhysicsStep);
        physics.Step();
    }

    ui.Update();
    world.Run(Message::Update);
    tweener.Run();
    scheduler.RunCalls();
    scheduler.RunSequences();

    navigation.Update();

    animation.Run();
}

void Engine::Systems::Present() {
    physics.ShowDrawnPoses();
    world.Run(Message::LateUpdate);

    stage.UpdateVisibility();
    Show();

    const Ref<Camera> listener = Camera::Main();
    audio.Update(listener ? listener->Object().WorldPose() : Pose());

    physics.RestoreTruePoses();
}

void Engine::Systems::Draw(GLuint target) {
    if (!renderer) renderer.emplace(window.IsSoftware());
    renderer->Draw(target, window.PixelSize());
    uiRenderer.Draw();
}

void Engine::Systems::Show() {
    if (!window.IsShowing()) return;
    ui.Present();
    Draw(0);
    window.Present();
}

void Engine::Systems::FinishFrame() {
    scheduler.RunEndOfFrame();
    world.DestroyDoomed();
    // The new scene has other controls, and what the mouse was handed to before has gone.
    if (scenes.LoadPending()) window.ReleaseMouseLook();
}

Engine::Engine(const EngineOptions& options) : systems(std::make_unique<Systems>(options)) {
    Random() = RandomStream(options.seed);
}

Engine::~Engine() {
    ClearScene();
}

void Engine::RunFrame() {
    systems->RunFrame();
}

void Engine::Draw() {
    systems->window.Open();
    systems->Draw(0);
}

void Engine::SaveScreenshot(const std::filesystem::path& file) {
    systems->window.Open();
    halvex::SaveScreenshot(file, systems->window.PixelSize(), [this](GLuint target) { systems->Draw(target); });
}

void Engine::ClearScene() {
    systems->world.DestroyEverything();
    systems->heap.Collect();
}

}  // namespace halvex
