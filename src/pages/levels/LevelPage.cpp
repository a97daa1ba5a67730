/*
 * Lays the current category's levels out in rows and feeds them to the scroller. StartInit fixes
 * the row length that the other methods divide by, and OnActivated refreshes the counts that
 * NumberOfCells and FillCell read.
 */
#include "pages/levels/LevelPage.h"

#include <QtMath>

#include "framework/puzzle/GameManager.h"
#include "pages/levels/LevelCellView.h"

void LevelPage::StartInit(int canvasScreenWidth) {
    const int usableWidth = canvasScreenWidth - 2 * margin;
    // A width of 1080 leaves 940 within the margins; 940 / 230 rounds up to 5, giving 4 buttons
    // and three gaps of about 6.7.
    const int perRow = qCeil(usableWidth / levelElementWidth) - 1;
    numberOfLevelElementsPerRow = perRow;
    distanceBetweenLevelElements = (usableWidth - perRow * levelElementWidth) / (perRow - 1);

    scroller->SetCellLayout(levelElementWidth, distanceBetweenLevelElements);
    scroller->SetDataSource(this);
}

void LevelPage::OnActivated() {
    PageData::OnActivated();
    const GameManager& game = GameManager::Instance();
    lastSolvedLevel = game.CurrentSolvedPuzzles();
    totalLevels = game.CurrentTotalPuzzles();
    category = game.Category();
    emit CategoryChanged();

    // With all 20 levels solved at 4 per row, 20 / 4 gives row 5, but the last is row 4.
    const int currentLevelGroup =
        std::min(lastSolvedLevel / numberOfLevelElementsPerRow, NumberOfCells() - 1);
    scroller->Reload();
    scroller->JumpTo(currentLevelGroup, 0.5);
}

int LevelPage::NumberOfCells() const {
    return (totalLevels + numberOfLevelElementsPerRow - 1) / numberOfLevelElementsPerRow;
}

void LevelPage::FillCell(QQuickItem* cell, int index) {
    LevelRowData row{distanceBetweenLevelElements, lastSolvedLevel};
    // The last row may be short, so it ends at the level count.
    const int end = std::min((index + 1) * numberOfLevelElementsPerRow, totalLevels);
    for (int level = index * numberOfLevelElementsPerRow; level < end; ++level)
        row.puzzleIndexes.append(level);
    qobject_cast<LevelCellView*>(cell)->SetData(row);
}
