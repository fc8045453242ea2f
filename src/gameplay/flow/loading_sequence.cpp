/*
 * Runs the bar's tween and a wait of equal length side by side, then changes the scene.
 */
#include "gameplay/flow/loading_sequence.h"

#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "gameplay/flow/save_data.h"

namespace halvex {
namespace {

constexpr float kLoadingSeconds = 1;

}  // namespace

// The arguments are taken by value because the coroutine still uses them after the wait, when the
// caller's own may be gone.
Sequence LoadBehindBar(std::string scene, Ref<SceneObject> loadingPanel, Ref<Image> loadingFillBar) {
    SaveData::isFromMenu = true;
    loadingFillBar->fillAmount = 0;
    loadingPanel->SetActive(true);
    Tween::Value(0, 1, kLoadingSeconds,
                 {loadingFillBar, [loadingFillBar](float fill) { loadingFillBar->fillAmount = fill; }});
    co_await Wait(kLoadingSeconds);
    Scenes::Load(scene);
}

}  // namespace halvex
