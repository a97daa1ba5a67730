/*
 * Declares the level page, which is its own scroller's data source: it reports how many rows there
 * are and fills each on request.
 */
#pragma once

#include "framework/puzzle/GameEnums.h"
#include "shell/navigation/PageData.h"
#include "shell/widgets/ListScroller.h"

/// The grid of the current category's levels, from which the solved ones and the next can be played.
class LevelPage : public PageData, IListDataSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ListScroller* scroller MEMBER scroller REQUIRED)
    Q_PROPERTY(int margin MEMBER margin CONSTANT)
    Q_PROPERTY(double levelElementWidth MEMBER levelElementWidth CONSTANT)
    Q_PROPERTY(PuzzleCategory category MEMBER category NOTIFY CategoryChanged)

signals:
    void CategoryChanged();

protected:
    using PageData::StartInit;
    void StartInit(int canvasScreenWidth) override;
    void OnActivated() override;

private:
    // Rounds up, so 21 levels at 4 per row need 6 rows.
    int NumberOfCells() const override;
    void FillCell(QQuickItem* cell, int index) override;

    ListScroller* scroller = nullptr;
    PuzzleCategory category = PuzzleCategory::Sticks;
    // A count of solved levels, which is also the zero-based index of the next one to play.
    int lastSolvedLevel = 0;
    int totalLevels = 0;
    int margin = 70;
    double levelElementWidth = 230;
    // Starts at 1 because the row arithmetic divides by it.
    int numberOfLevelElementsPerRow = 1;
    double distanceBetweenLevelElements = 0;
};
