#include "gameplay/play/PlayPage.h"

#include "framework/puzzle/GameManager.h"
#include "gameplay/PlayManager.h"
#include "platform/PlatformServices.h"

void PlayPage::OnActivated() {
    PageData::OnActivated();
    category = GameManager::Instance().Category();
    emit CategoryChanged();

    for (IPlayManager* manager : Scene::FindAll<IPlayManager>(this)) {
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
