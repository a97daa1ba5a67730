#pragma once

#include "framework/GlobalEvents.h"
#include "framework/player/PlayerRecord.h"
#include "pages/stats/StatsDisplays.h"
#include "shell/navigation/PageData.h"
#include "shell/popups/ActionPopup.h"

/// Keeps the statistics and points up to date with play, and shows those of one difficulty at a time.
class StatsPage : public PageData, public PlayerRecord {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void NewPageSelected(int newIndex);
    /// Clears the figures of the difficulty that is showing.
    void ResetStatsData();

protected:
    void AwakeInit() override;
    void OnActivated() override;
    void ApplicationPause(bool isPaused) override;
    void ApplicationQuit() override;

private:
    void RegisterEvents();
    void PuzzleCompleted(const GlobalEvents::GamePlay::Completion& completion);
    StatsDataSo& StatsOf(PuzzleDifficulty difficulty);
    void ShowData(bool withAnimation);

    int currentIndex = 0;
};

/// Asks before the statistics that are showing are cleared.
class ResetStatsPopup : public ActionPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StatsPage* statsPage MEMBER statsPage REQUIRED)

    void OnAction() override {
        Close([this] { statsPage->ResetStatsData(); });
    }

    StatsPage* statsPage = nullptr;
};
