/*
 * Runs a tutorial as a row of panels with one index into it. `Initialise` has to come first: it
 * collects the panels, selects the first and hooks up the skip button. After that a completion
 * either schedules the change to the next panel or ends the tutorial, while a skip ends it from
 * whichever panel is showing. Both endings go through `TutorialCompleted` and then navigate to the
 * play page.
 */
#include "tutorials/TutorialOrchestrator.h"

#include "engine/Scene.h"
#include "framework/services/AnalyticsServices.h"
#include "framework/services/AudioManager.h"
#include "framework/utility/DelayedActions.h"
#include "shell/navigation/NavigationButtons.h"
#include "shell/navigation/NavigationManager.h"
#include "shell/theme/ColorEngineUtils.h"
#include "shell/widgets/TopSwitchButtons.h"

namespace {

constexpr Seconds PanelChangeDelay = 0.4;

} // namespace

void TutorialOrchestrator::Initialise(Action callback) {
    currentColor = ColorEngineUtils::DefaultColor;
    ColorEngineUtils::ChangeColorsInParent(this, currentColor, false);

    completeCallback = std::move(callback);
    availablePanels = Scene::FindAll<SwitchPanel>(this);
    currentIndex = 0;
    for (int i = 0; i < availablePanels.size(); ++i) availablePanels[i]->Initialise(i == 0);
    ConnectSkipButton();
}

void TutorialOrchestrator::ConnectSkipButton() {
    auto* skipButton = Scene::FindFirst<NavigationButton>(parentItem());
    // Just the first button found is looked at; without "Skip" in its name it gets no handler
    // here.
    if (!skipButton || !skipButton->objectName().contains("Skip")) return;

    // The handler runs inside the button's click, so that the button's own move finds navigation busy.
    // The page outlives the tutorial: once it is taken down, the button leads to play by itself.
    skipButton->AssignClickEvent(
        this,
        [this] {
            if (NavigationManager::Instance().IsAnimating()) return;
            TutorialCompleted(true);
            NavigationManager::Instance().MoveTo(PageName::Play);
        },
        true);
}

void TutorialOrchestrator::TutorialPartCompleted() {
    // A completion that comes during a page move, during a panel change or while hidden is
    // dropped, not queued.
    if (NavigationManager::Instance().IsAnimating() || !IsActive() || isAnimating) return;

    // With three panels, indexes 0 and 1 lead on, and 2 falls through to the ending.
    if (currentIndex + 1 < availablePanels.size()) return ShowNextPanel();

    AudioManager::Instance().PlaySound(SoundName::WinPage);
    TutorialCompleted(false);
    NavigationManager::Instance().MoveTo(PageName::Play);
}

void TutorialOrchestrator::ShowNextPanel() {
    // Set before the delay, so that a second completion within the 0.4 s cannot pass over a panel.
    isAnimating = true;
    AnalyticsServices::SendEvent("TutorialPageCompleted",
                                 {{"TutorialName", objectName()}, {"PageIndex", currentIndex}});
    DelayedActions::DelayAction(
        [this] {
            availablePanels[currentIndex]->AnimateDeselection();
            ++currentIndex;
            availablePanels[currentIndex]->AnimateSelection([this] { isAnimating = false; });
        },
        PanelChangeDelay, this);
}

void TutorialOrchestrator::TutorialCompleted(bool skipUsed) {
    if (completeCallback) completeCallback();
    AnalyticsServices::SendEvent("Tutorial completed",
                                 {{"Tutorial name", objectName()}, {"SkipUsed", skipUsed}});
}
