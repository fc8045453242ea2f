/*
 * Sets the application's target frame rate to 120 at start.
 */
#include "gameplay/flow/fps.h"

#include "engine/host/application.h"

namespace halvex {

void FPS::OnStart() {
    Application::Get().targetFrameRate = 120;
}

}  // namespace halvex
