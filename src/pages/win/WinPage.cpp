#include "pages/win/WinPage.h"

#include "framework/GlobalEvents.h"
#include "framework/puzzle/GameManager.h"
#include "framework/services/AudioManager.h"
#include "services/ranking/RankingManager.h"
#include "shell/navigation/NavigationManager.h"

void WinPage::Button_NewGame() {
    if (NavigationManager::Instance().IsAnimating()) return;
    GameManager::Instance().UpdateSelection(GameManager::Instance().PlayType());
    NavigationManager::Instance().MoveTo(PageName::Play);
}

void WinPage::StartInit() {
    GlobalEvents::GamePlay::OnPuzzleCompleted.Subscribe(this, [this](const auto& completion) {
        skipUsed = completion.skipUsed;
        emit SkipUsedChanged();
    });
}

void WinPage::OnActivated() {
    PageData::OnActivated();
    RankingManager::Instance().SendData();
    newGameButton->SetActive(GameManager::Instance().CanContinueGamePlay());
    AudioManager::Instance().PlaySound(SoundName::WinPage);
}
