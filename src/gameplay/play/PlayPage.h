#pragma once

#include "framework/puzzle/GameEnums.h"
#include "shell/navigation/PageData.h"

/// Hosts the managers of the modes, and switches on the one that plays the selected category.
class PlayPage : public PageData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PuzzleCategory category MEMBER category NOTIFY CategoryChanged)
    /// The day and month of a daily puzzle, so that the header can name its date; empty for every other play.
    Q_PROPERTY(QList<int> dailyDate MEMBER dailyDate NOTIFY DailyDateChanged)

signals:
    void CategoryChanged();
    void DailyDateChanged();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    PuzzleCategory category = PuzzleCategory::Sticks;
    QList<int> dailyDate;
};
