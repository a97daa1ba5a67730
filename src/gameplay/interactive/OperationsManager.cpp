/*
 * Collects the operator buttons once on creation and marks the tapped one as selected. The
 * selection lives in the buttons themselves and is read back from them, so there is no second copy
 * to keep in step.
 */
#include "gameplay/interactive/OperationsManager.h"

#include "framework/services/AudioManager.h"
#include "framework/utility/ListExtensions.h"

std::optional<MathOperation> OperationsManager::SelectedOperation() const {
    const OperationButton* selected = ListExtensions::FirstWith(buttons, &OperationButton::IsSelected, true);
    return selected ? std::optional(selected->Operation()) : std::nullopt;
}

void OperationsManager::OnCreated() {
    buttons = Scene::FindAll<OperationButton>(this);
    for (OperationButton* button : buttons) {
        button->onClick.Subscribe(this, [this, button] {
            GiveTouchFeedback();
            UpdateSelection(button->Operation());
        });
    }
}

void OperationsManager::UpdateSelection(std::optional<MathOperation> operation) {
    // An empty optional equals no button's operation, so passing `nullopt` clears the whole row.
    for (OperationButton* button : buttons) button->SetSelected(button->Operation() == operation);
}
