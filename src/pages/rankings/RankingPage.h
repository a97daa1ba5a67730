#pragma once

#include "pages/rankings/RankingDisplay.h"
#include "shell/navigation/PageData.h"
#include "shell/popups/ActionPopup.h"

/// Refreshes the three leaderboards on each visit, and hands what arrives to their panels.
class RankingPage : public PageData {
    Q_OBJECT
    QML_ELEMENT

protected:
    void StartInit() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void DataReceived(const LeaderboardEntries& entries, RankingStatisticsName statistic);
    void CurrentPlayerDataReceived(const LeaderboardEntry& entry, RankingStatisticsName statistic);
    void ErrorReceived(RankingError error);
    RankingDisplay* PanelOf(RankingStatisticsName statistic) const;

    QList<RankingDisplay*> displayPages;
};

/// Offers another try when the leaderboards could not be refreshed.
class ConnectivityPopup : public ActionPopup {
    Q_OBJECT
    QML_ELEMENT

    void OnAction() override;
};

/// Offers to ask the maker to delete the player's ranking data.
class DeleteRankingDataPopup : public ActionPopup {
    Q_OBJECT
    QML_ELEMENT

    void OnAction() override;
};
