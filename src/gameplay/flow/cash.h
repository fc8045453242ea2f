#pragma once

#include "engine/ui/text.h"

namespace halvex {

/// Shows the stored cash on the label of its object. Of several, the one created last is kept up to date.
class Cash : public Component {
public:
    Ref<Text> cashText;

    void UpdateText();

private:
    void OnCreate() override;
};

}  // namespace halvex
