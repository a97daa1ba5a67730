/*
 * Both buttons lead to the play page, but a new game first drops the stored endless puzzle.
 */
#include "gameplay/play/ResumeGamePopup.h"

#include "framework/puzzle/GameManager.h"
#include "shell/InputGuard.h"

void ResumeGamePopup::Button_Resume() {
    if (IsPageOrPopupAnimating()) return;
    Close([] { NavigationManager::Instance().MoveTo(PageName::Play); });
}

void ResumeGamePopup::Button_NewGame() {
    // Checked before the removal, so that an ignored press drops nothing.
    if (IsPageOrPopupAnimating()) return;
    GameManager::Instance().RemovePuzzleFromStorage(GamePlayType::Endless);
    Button_Resume();
}
