/*
 * Switches between tabs, and between panels when there is one for each tab. Buttons and panels are
 * matched by their place in the lists that `Setup` collects. `SelectButton` starts the animations,
 * and `FinishSelection` commits the new index once they are done. In between, `isAnimating` keeps
 * further selections out, and `currentIndex` still names the old tab.
 */
#include "shell/widgets/TopSwitchButtons.h"

#include "engine/Graphic.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/services/DynamicFPSManager.h"

namespace {

namespace Motion = AnimationData::TopSwitchButtons;

constexpr QColor TextColorSelected{252, 252, 252};
constexpr QColor TextColorUnselected{167, 167, 167};

void ShowAtOnce(QQuickItem* item, bool isShown) {
    // A fade still running or waiting would later undo the state set here.
    Tweens::Kill(item);
    item->setOpacity(isShown ? 1 : 0);
    Scene::SetActive(item, isShown);
}

Tween& FadeInLate(QQuickItem* item) {
    // Also drops a fade-out still running on the item, which would work against this one.
    Tweens::Kill(item);
    return Tweens::FadeIn(item, Motion::Duration, Motion::Ease).SetDelay(Motion::Delay);
}

} // namespace

void SwitchButton::Initialise(bool isSelected) {
    ShowAtOnce(selectedImage, isSelected);
    Graphic::SetColor(text, isSelected ? TextColorSelected : TextColorUnselected);
}

void SwitchButton::AnimateSelection(Action callback) {
    FadeInLate(selectedImage);
    Tweens::Color(text, TextColorSelected, Motion::Duration, Motion::Ease).OnComplete(std::move(callback));
}

void SwitchButton::AnimateDeselection(Action callback) {
    Tweens::FadeOut(selectedImage, Motion::Duration, Motion::Ease);
    Tweens::Color(text, TextColorUnselected, Motion::Duration, Motion::Ease).OnComplete(std::move(callback));
}

void SwitchPanel::Initialise(bool isSelected) { ShowAtOnce(this, isSelected); }

void SwitchPanel::AnimateSelection(Action callback) { FadeInLate(this).OnComplete(std::move(callback)); }

void SwitchPanel::AnimateDeselection(Action callback) {
    Tweens::FadeOut(this, Motion::Duration, Motion::Ease, std::move(callback));
}

// `currentIndex` must be set by now, as it decides which tab and panel start out shown.
void TopSwitchButtons::Setup() {
    switchPanels = Scene::FindAll<SwitchPanel>(parentItem());
    switchButtons = Scene::FindAll<SwitchButton>(this);
    for (int i = 0; i < switchButtons.size(); ++i) {
        switchButtons[i]->AssignClickEvent([this, i] { SelectButton(i); });
        switchButtons[i]->Initialise(i == currentIndex);
    }
    for (int i = 0; i < switchPanels.size(); ++i) switchPanels[i]->Initialise(i == currentIndex);
}

void TopSwitchButtons::SelectButton(int newIndex) {
    if (isLocked || isAnimating || newIndex == currentIndex) return;
    isAnimating = true;
    DynamicFPSManager::MaxDynamicFPS();
    switchButtons[currentIndex]->AnimateDeselection();
    // Handlers called here get the new index as argument, while `currentIndex` is still the old
    // one.
    if (sendInstantEvent) Call::Run(switchEvent, newIndex);

    const auto finish = [this, newIndex] { FinishSelection(newIndex); };
    // Just one animation carries `finish`, so the selection is completed once. If the counts
    // differ, say three tabs and no panels, no panel is touched and the new tab's own animation
    // carries it.
    if (switchPanels.size() == switchButtons.size()) {
        switchPanels[currentIndex]->AnimateDeselection();
        switchPanels[newIndex]->AnimateSelection(finish);
        switchButtons[newIndex]->AnimateSelection();
    } else {
        switchButtons[newIndex]->AnimateSelection(finish);
    }
}

void TopSwitchButtons::FinishSelection(int newIndex) {
    // The index and the flag are updated before the event, so that a handler sees the new tab and
    // may itself select another.
    currentIndex = newIndex;
    isAnimating = false;
    if (!sendInstantEvent) Call::Run(switchEvent, currentIndex);
    DynamicFPSManager::MinDynamicFPS();
}
