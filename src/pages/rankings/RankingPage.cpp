/*
 * Listens for ranking events while the page is active and routes each delivery to the panel with
 * the matching statistic. Leaving the page resets the panels, which lets them fill again on the
 * next visit. Data and errors that arrive during a page change are ignored.
 */
#include "pages/rankings/RankingPage.h"

#include "framework/AnimationData.h"
#include "framework/GlobalEvents.h"
#include "framework/utility/DelayedActions.h"
#include "framework/utility/ListExtensions.h"
#include "services/links/ExternalLinksManager.h"
#include "services/ranking/RankingManager.h"
#include "shell/InputGuard.h"

void RankingPage::StartInit() { displayPages = Scene::FindAll<RankingDisplay>(this); }

void RankingPage::OnActivated() {
    PageData::OnActivated();
    namespace Ranking = GlobalEvents::Ranking;
    // The listeners are in place before the leaderboards are requested below, so an answer cannot
    // come before them.
    ListenWhileActive(Ranking::OnTop100PlayersLoaded, this, &RankingPage::DataReceived);
    ListenWhileActive(Ranking::OnCurrentPlayerLoaded, this, &RankingPage::CurrentPlayerDataReceived);
    ListenWhileActive(Ranking::OnRankingError, this, &RankingPage::ErrorReceived);
    ListenWhileActive(Ranking::OnErrorTryAgain, this, [] { RankingManager::Instance().ResumeFromError(); });

    // Waits out the exit animation, because `PanelOf` gives no panel while navigation is animating
    // and an early answer would be lost.
    DelayedActions::DelayAction([] { RankingManager::Instance().GetLeaderboard(); },
                                AnimationData::Navigation::ExitDuration, this);
}

void RankingPage::OnDeactivated() {
    for (RankingDisplay* panel : displayPages) panel->ResetPage();
}

void RankingPage::DataReceived(const LeaderboardEntries& entries, RankingStatisticsName statistic) {
    if (RankingDisplay* panel = PanelOf(statistic)) panel->LoadTop100(entries);
}

void RankingPage::CurrentPlayerDataReceived(const LeaderboardEntry& entry, RankingStatisticsName statistic) {
    if (RankingDisplay* panel = PanelOf(statistic)) panel->LoadCurrentUser(entry);
}

void RankingPage::ErrorReceived(RankingError error) {
    // Relies on the order of the enum: values after `GetTop100GlobalError` open no popup, so where
    // a new error is inserted decides whether the player hears of it.
    if (error > RankingError::GetTop100GlobalError || NavigationManager::Instance().IsAnimating()) return;
    PopupManager::Instance().TryOpen(Popup::ConnectivityPopup);
}

/// None while a page change runs: what arrives then is dropped.
RankingDisplay* RankingPage::PanelOf(RankingStatisticsName statistic) const {
    if (NavigationManager::Instance().IsAnimating()) return nullptr;
    return ListExtensions::FirstWith(displayPages, &RankingDisplay::RankingName, statistic);
}

void ConnectivityPopup::OnAction() { Close(GlobalEvents::Ranking::ErrorTryAgain); }

void DeleteRankingDataPopup::OnAction() { ExternalLinksManager::Instance().DeleteRankingRequest(); }
