#pragma once

#include "framework/RankingTypes.h"
#include "pages/profile/PlayerView.h"

/// One place of the podium. Its block grows and its player fades in whenever it comes into view.
class TopPlayerPosition : public PlayerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minHeight MEMBER minHeight)
    Q_PROPERTY(double maxHeight MEMBER maxHeight REQUIRED)
    Q_PROPERTY(QQuickItem* blockRect MEMBER blockRect REQUIRED)
    Q_PROPERTY(QQuickItem* dataContainerCanvas MEMBER dataContainerCanvas REQUIRED)

public:
    void UpdatePosition(const LeaderboardEntry& entry);
    void ResetData();

protected:
    void OnCreated() override { Rewind(); }
    void OnActivated() override;
    void OnDeactivated() override { Rewind(); }

private:
    void AnimateDataReceived();
    void Rewind();

    bool dataLoaded = false;
    double minHeight = 190;
    double maxHeight = 0;
    QQuickItem* blockRect = nullptr;
    QQuickItem* dataContainerCanvas = nullptr;
};

/// The player's own row. The points are known at once, and the position once the backend has answered.
class CurrentPlayerPosition : public PlayerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* positionText MEMBER positionText REQUIRED)
    Q_PROPERTY(QQuickItem* loadingAnimation MEMBER loadingAnimation REQUIRED)

public:
    void ShowBasicData(RankingStatisticsName statistic);
    void UpdatePosition(const LeaderboardEntry& entry);
    void ResetPlayer();

private:
    QQuickItem* positionText = nullptr;
    QQuickItem* loadingAnimation = nullptr;
};
