#pragma once

#include "engine/ui/text.h"

namespace halvex {

/// Holds the game still behind the system's rating prompt, and offers the way on after a short wait.
class IOSRateMenuSupportManager : public Component {
public:
    Ref<Text> txt_Loading;
    Ref<Text> txt_Ok;
    float timer = 1;  ///< The rest of the wait, which falls by 1.2 in a second of real time.

    void okButtonCLicked();

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowOk(bool show) const;
};

}  // namespace halvex
