/*
 * Fills one leaderboard panel from two separate deliveries, the board's entries and the player's
 * own entry. The first entries go to the podium and the rest become the scroller's cells. A flag
 * for each delivery lets it in once, until `ResetPage` clears both and brings the loading screen
 * back.
 */
#include "pages/rankings/RankingDisplay.h"

#include "pages/rankings/LoadingSwap.h"
#include "services/ranking/RankingManager.h"

void RankingDisplay::LoadTop100(const LeaderboardEntries& entries) {
    if (std::exchange(top100Loaded, true)) return;
    for (qsizetype i = 0; i < std::min(topPlayers.size(), entries.size()); ++i)
        topPlayers[i]->UpdatePosition(entries[i]);
    // `mid` past the end gives an empty list: with three podium places, two entries leave no cells
    // and five leave two.
    playersData = entries.mid(topPlayers.size());
    scroller->Reload();
    // The board may hold the player alone, or be empty until the player's first points arrive.
    const QString& ownId = RankingManager::Instance().RankingId();
    const auto isOwn = [&ownId](const LeaderboardEntry& entry) { return entry.playerId == ownId; };
    // `all_of` is also true for an empty board.
    if (aloneScreen) Scene::SetActive(aloneScreen, std::ranges::all_of(entries, isOwn));
    playerPosition->ShowBasicData(rankingName);
    LoadingSwap::FadeToData(loadingScreen, dataScreen);
}

void RankingDisplay::LoadCurrentUser(const LeaderboardEntry& entry) {
    if (!std::exchange(currentUserLoaded, true)) playerPosition->UpdatePosition(entry);
}

void RankingDisplay::ResetPage() {
    top100Loaded = false;
    currentUserLoaded = false;
    for (TopPlayerPosition* place : topPlayers) place->ResetData();
    playerPosition->ResetPlayer();
    LoadingSwap::ShowLoading(loadingScreen, dataScreen);
    // Emptied before the reload, so that the scroller finds no cells of the last visit.
    playersData.clear();
    scroller->Reload();
    if (aloneScreen) Scene::SetActive(aloneScreen, false);
}

void RankingDisplay::OnCreated() {
    topPlayers = Scene::FindAll<TopPlayerPosition>(this);
    scroller->SetDataSource(this);
}

void RankingDisplay::FillCell(QQuickItem* cell, int index) {
    qobject_cast<PlayerView*>(cell)->Show(ShownPlayer::From(playersData.at(index)));
}
