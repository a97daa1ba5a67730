/*
 * Hands the share text, and on the puzzle page a screenshot, to the system's share sheet.
 * Analytics and the reward wait for the callback that runs when the sheet closes, and its result
 * code goes to the log only.
 */
#include "services/links/ShareButton.h"

#include "economy/CoinsWallet.h"
#include "economy/MonetizationManager.h"
#include "engine/Graphic.h"
#include "framework/puzzle/GameManager.h"
#include "framework/services/AnalyticsServices.h"
#include "platform/PlatformServices.h"
#include "services/links/ExternalLinksManager.h"
#include "shell/InputGuard.h"

void ShareButton::OnActivated() { ShowReward(); }

void ShareButton::OnClickAction() {
    // Side navigation can share with no puzzle loaded, while the puzzle page and the win page need
    // one.
    const bool lacksPuzzle =
        sharePlace != SharePlace::SideNavigation && !GameManager::Instance().PuzzleData();
    if (IsPageOrPopupAnimating() || lacksPuzzle) return;
    CustomClickAnimation::OnClickAction();

    const bool sharesPuzzle = sharePlace == SharePlace::PuzzlePage;
    const auto onClosed = [this, sharesPuzzle](const QString& result) {
        sharesPuzzle ? OnPuzzleShared() : AnalyticsServices::SendEvent("Share", {{"SharePlace", sharePlace}});
        Log::Info("Share Sheet was closed. Result code: " + result);
    };
    PlatformServices::Current().otherApps->ShowShareSheet(
        ExternalLinksManager::ShareText(), sharesPuzzle ? PhotographPuzzle() : QImage(), this, onClosed);
}

/// The picture is taken on the spot, so the page can be put back before the sheet even opens.
QImage ShareButton::PhotographPuzzle() {
    Pose(true);
    const QImage picture = Stage::Current().CaptureScreen();
    Pose(false);
    return picture;
}

// Pose(false) sets the exact opposite of Pose(true) and does not restore an earlier state, so an
// item listed in shareDisableObjects is active after each picture even if it was inactive before.
void ShareButton::Pose(bool forPicture) {
    for (QQuickItem* item : shareDisableObjects) Scene::SetActive(item, !forPicture);
    for (QQuickItem* item : shareEnableObjects) Scene::SetActive(item, forPicture);
}

void ShareButton::OnPuzzleShared() {
    AnalyticsServices::SendEvent("Share", "ShareData", {{"SharePlace", sharePlace}});
    ExternalLinksManager& links = ExternalLinksManager::Instance();
    // Must come before PuzzleShared, which sets the flag this check reads; the other way round the
    // coins would not be granted. ShowReward runs last, so that it sees the new flag.
    if (!links.IsShareRewardGiven()) GrantCoins(MonetizationManager::Instance().ShareCoinsReward());
    links.PuzzleShared();
    ShowReward();
}

void ShareButton::ShowReward() {
    if (!rewardText) return;
    const QString reward = '+' + QString::number(MonetizationManager::Instance().ShareCoinsReward());
    Graphic::SetText(rewardText, ExternalLinksManager::Instance().IsShareRewardGiven() ? QString() : reward);
}
