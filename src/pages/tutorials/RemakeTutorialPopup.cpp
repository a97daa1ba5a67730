/*
 * Closes the popup on a yes and then opens the tutorials page, which picks the tutorial of the
 * selected category itself.
 */
#include "pages/tutorials/RemakeTutorialPopup.h"

#include "pages/tutorials/TutorialsPage.h"
#include "shell/InputGuard.h"

void RemakeTutorialPopup::Setup() {
    yesButton->AssignClickEvent([this] { Button_Yes(); });
}

bool RemakeTutorialPopup::HasTutorial() { return TutorialsPage::HasTutorial(Category()); }

void RemakeTutorialPopup::Button_Yes() {
    // Ignores taps during a transition.
    if (IsPageOrPopupAnimating()) return;
    Close([] { NavigationManager::Instance().MoveTo(PageName::Tutorials); });
}
