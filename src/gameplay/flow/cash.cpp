/*
 * Shows the cash at creation, then registers `UpdateText` with `SaveData` as the updater for later
 * changes.
 */
#include "gameplay/flow/cash.h"

#include "gameplay/flow/save_data.h"

namespace halvex {

void Cash::OnCreate() {
    cashText = GetComponent<Text>();
    UpdateText();
    SaveData::cashUpdater = {this, &Cash::UpdateText};
}

void Cash::UpdateText() {
    if (cashText) cashText->text = std::to_string(SaveData::Cash());
}

}  // namespace halvex
