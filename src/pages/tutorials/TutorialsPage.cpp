/*
 * Finds the tutorial of a category and runs a fresh copy of it each time the page is activated.
 * The static queries go through instance, which AwakeInit sets, so other pages can ask where to go
 * before play.
 */
#include "pages/tutorials/TutorialsPage.h"

#include "framework/puzzle/GameManager.h"
#include "tutorials/TutorialOrchestrator.h"

bool TutorialsPage::IsTutorialCompleted(PuzzleCategory category) {
    const TutorialData* tutorial = TutorialOf(category);
    return !tutorial || tutorial->IsTutorialCompleted();
}

PageName TutorialsPage::PageBeforePlay(PuzzleCategory category) {
    return IsTutorialCompleted(category) ? PageName::Play : PageName::Tutorials;
}

TutorialData* TutorialsPage::TutorialOf(PuzzleCategory category) {
    // Without a page no category has a tutorial, and PageBeforePlay answers Play.
    if (!instance) return nullptr;
    const auto found = std::ranges::find_if(instance->tutorialsData, [category](const TutorialData* data) {
        return data->IsCategorySupported(category);
    });
    // If several entries teach a category, the first in the list wins.
    return found == instance->tutorialsData.end() ? nullptr : *found;
}

void TutorialsPage::AwakeInit() { instance = this; }

void TutorialsPage::StartInit() {
    for (TutorialData* tutorial : tutorialsData) tutorial->LoadData();
}

void TutorialsPage::OnActivated() {
    PageData::OnActivated();
    InitialiseTutorial();
}

void TutorialsPage::OnDeactivated() {
    // Destroying the copy makes the next visit start from the beginning.
    for (TutorialOrchestrator* orchestrator : Scene::FindAll<TutorialOrchestrator>(this))
        Scene::Destroy(orchestrator);
}

void TutorialsPage::InitialiseTutorial() {
    TutorialData* tutorial = TutorialOf(GameManager::Instance().Category());
    if (!tutorial) return;

    auto* orchestrator = Scene::Instantiate<TutorialOrchestrator>(tutorial->Orchestrator(), this);
    // Second from the back, so that the page's own controls stay above the tutorial.
    if (QQuickItem* back = Scene::ChildrenOf(this).value(0); back && back != orchestrator)
        orchestrator->stackAfter(back);
    // The orchestrator reports completion through this callback, which saves the flag.
    orchestrator->Initialise([tutorial] { tutorial->TutorialCompleted(); });
}
