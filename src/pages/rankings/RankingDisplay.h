#pragma once

#include "pages/rankings/RankingPlaces.h"
#include "shell/widgets/ListScroller.h"
#include "shell/widgets/TopSwitchButtons.h"

/// The panel of one leaderboard: a podium, a list of the rest, and the player's own row. It fills once a
/// visit.
class RankingDisplay : public SwitchPanel, IListDataSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RankingStatisticsName rankingName MEMBER rankingName REQUIRED)
    Q_PROPERTY(QQuickItem* loadingScreen MEMBER loadingScreen REQUIRED)
    Q_PROPERTY(QQuickItem* dataScreen MEMBER dataScreen REQUIRED)
    Q_PROPERTY(ListScroller* scroller MEMBER scroller REQUIRED)
    Q_PROPERTY(CurrentPlayerPosition* playerPosition MEMBER playerPosition REQUIRED)
    /// Stands where the list would be while nobody else is on the board, so that the page does not look
    /// broken.
    Q_PROPERTY(QQuickItem* aloneScreen MEMBER aloneScreen)

public:
    RankingStatisticsName RankingName() const { return rankingName; }

    void LoadTop100(const LeaderboardEntries& entries);
    void LoadCurrentUser(const LeaderboardEntry& entry);
    void ResetPage();

protected:
    void OnCreated() override;

private:
    int NumberOfCells() const override { return static_cast<int>(playersData.size()); }
    void FillCell(QQuickItem* cell, int index) override;

    bool top100Loaded = false;
    bool currentUserLoaded = false;
    RankingStatisticsName rankingName = RankingStatisticsName::Daily;
    QQuickItem* loadingScreen = nullptr;
    QQuickItem* dataScreen = nullptr;
    LeaderboardEntries playersData;
    ListScroller* scroller = nullptr;
    /// From the first place down, as they stand in the scene.
    QList<TopPlayerPosition*> topPlayers;
    CurrentPlayerPosition* playerPosition = nullptr;
    QQuickItem* aloneScreen = nullptr;
};
