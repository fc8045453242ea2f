#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace halvex {

/// The star-rating dialog, on its top object. Game time stands still while it is open.
class NativeAndroidRateDialogListener : public Component {
public:
    Sprite passiveStar;
    Sprite activeStar;
    Ref<Text> title;
    std::vector<Ref<Image>> stars;  ///< In order, each on an object named after its index.
    Ref<SceneObject> finalPanel;    ///< Shown for a high rating.
    Ref<Button> rateButton;
    Ref<Button> exitButton;
    int index = 1;  ///< Of the chosen star.

    void starsClicked(Ref<SceneObject> starIndex);
    /// A high rating goes on to the store's review and is never asked for again. Any rating closes the dialog.
    void rateInStoreClicked();
    void laterBtnClicked();

private:
    void OnStart() override;
    bool IsHighRating() const { return index > 2; }
};

}  // namespace halvex
