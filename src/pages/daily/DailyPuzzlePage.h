#pragma once

#include "framework/GlobalEvents.h"
#include "framework/player/DailySelection.h"
#include "pages/daily/MonthCellView.h"
#include "shell/navigation/PageData.h"
#include "shell/widgets/SnapCarousel.h"

/// One puzzle for every day of the year, on a carousel of month calendars. A month whose every day is solved
/// wins its trophy. The page holds the selected day, which the puzzle loader and the win page read.
class DailyPuzzlePage : public PageData, public DailySelection {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<PuzzleDifficulty> availableDifficulties MEMBER availableDifficulties)
    Q_PROPERTY(QList<PuzzleCategory> oddDayCategories MEMBER oddDayCategories)
    Q_PROPERTY(QList<PuzzleCategory> evenDayCategories MEMBER evenDayCategories)
    Q_PROPERTY(QQmlListProperty<MonthlyPuzzleDataSo> monthlyDataSo READ MonthlyData CONSTANT)
    Q_PROPERTY(SnapCarousel* carousel MEMBER carousel REQUIRED)
    Q_PROPERTY(QQuickItem* previousArrow MEMBER previousArrow REQUIRED)
    Q_PROPERTY(QQuickItem* nextArrow MEMBER nextArrow REQUIRED)
    Q_PROPERTY(CustomClickAnimation* button MEMBER button REQUIRED)
    Q_PROPERTY(QQuickItem* playElement MEMBER playElement REQUIRED)
    Q_PROPERTY(QQuickItem* completedElement MEMBER completedElement REQUIRED)
    Q_PROPERTY(int day READ Day NOTIFY SelectionChanged)
    Q_PROPERTY(int month READ Month NOTIFY SelectionChanged)
    /// False when no day is left to play and none was picked.
    Q_PROPERTY(bool hasSelection READ HasSelection NOTIFY SelectionChanged)

public:
    bool HasSelection() const { return hasSelection; }

    MonthProgress SolvedMonthlyData() const override;
    int OpenDays() const override;

    /// Starts the puzzle of the selected day.
    Q_INVOKABLE void Button_Play();
    /// For developers: marks the selected day as solved without playing it.
    void CompleteDay();

signals:
    void SelectionChanged();

protected:
    void StartInit() override;
    void OnActivated() override;

private:
    QQmlListProperty<MonthlyPuzzleDataSo> MonthlyData() { return {this, &monthlyDataSo}; }
    MonthlyPuzzleDataSo& DataOf(int monthNumber) const;
    MonthCellView* CellShowing(const MonthlyPuzzleDataSo* data) const;
    const QList<PuzzleCategory>& CategoriesOfDay() const;

    void PuzzleCompleted(const GlobalEvents::GamePlay::Completion& completion);
    void MarkDayCompleted();
    void DaySelected(int newDay, int newMonth, DayStatus status);
    void SelectLastAvailableDay();
    void ShowPanels(bool isPlayable);
    void MonthShown(int index);
    bool AnyAvailableDayLeft() const;
    void SetStartBadge() const;
    void UpdateBadge() const;

    QDate today;
    int solvedMonth = 1;
    int currentIndex = 0;
    bool hasSelection = false;
    QList<PuzzleCategory> oddDayCategories;
    QList<PuzzleCategory> evenDayCategories;
    QList<MonthlyPuzzleDataSo*> monthlyDataSo;
    QList<MonthCellView*> cellViews;
    SnapCarousel* carousel = nullptr;
    QQuickItem* previousArrow = nullptr;
    QQuickItem* nextArrow = nullptr;
    CustomClickAnimation* button = nullptr;
    QQuickItem* playElement = nullptr;
    QQuickItem* completedElement = nullptr;
};
