/*
 * Publishes the category and the daily date on opening, then activates the first manager that can
 * play the category. Leaving switches all managers off and lets the screen sleep again.
 */
#include "gameplay/play/PlayPage.h"

#include "framework/player/DailySelection.h"
#include "framework/puzzle/GameManager.h"
#include "gameplay/PlayManager.h"
#include "platform/PlatformServices.h"

void PlayPage::OnActivated() {
    PageData::OnActivated();
    category = GameManager::Instance().Category();
    emit CategoryChanged();
    const bool isDaily = GameManager::Instance().PlayType() == GamePlayType::DailyPuzzle;
    // A daily puzzle of 24 March gives 24 and 3.
    dailyDate = isDaily && DailySelection::Exists()
                    ? QList<int>{DailySelection::Current().Day(), DailySelection::Current().Month()}
                    : QList<int>{};
    emit DailyDateChanged();

    for (IPlayManager* manager : Scene::FindAll<IPlayManager>(this)) {
        // If no manager takes the category, none is activated and the screen is not kept awake.
        if (!manager->IsCategoryPlayable(category)) continue;
        manager->SetActive(true);
        PlatformServices::Current().handset->KeepScreenAwake(true);
        return;
    }
}

void PlayPage::OnDeactivated() {
    for (IPlayManager* manager : Scene::FindAll<IPlayManager>(this)) manager->SetActive(false);
    PlatformServices::Current().handset->KeepScreenAwake(false);
}
