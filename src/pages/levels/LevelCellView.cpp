/*
 * Fills a row of the level grid with buttons and gives each its status. LevelCellView passes index
 * and status to its LevelElements, and a tap on an unlocked one hands its index to GameManager
 * before moving to the play page.
 */
#include "pages/levels/LevelCellView.h"

#include "framework/puzzle/GameManager.h"
#include "shell/navigation/NavigationManager.h"

namespace {

LevelStatus StatusOf(int index, int solvedIndex) {
    // With 7 levels solved, indexes 0 to 6 are completed, 7 is current and 8 onwards are locked.
    if (index == solvedIndex) return LevelStatus::Current;
    return index < solvedIndex ? LevelStatus::Completed : LevelStatus::Incomplete;
}

} // namespace

void LevelElement::SetData(int index, LevelStatus status) {
    levelIndex = index;
    levelStatus = status;
    emit IndexChanged();
    emit StatusChanged();
}

void LevelElement::OnClickAction() {
    if (levelStatus == LevelStatus::Incomplete || NavigationManager::Instance().IsAnimating()) return;
    CustomClickAnimation::OnClickAction();
    GameManager::Instance().SetCustomPuzzleIndex(levelIndex);
    NavigationManager::Instance().MoveTo(PageName::Play);
}

void LevelCellView::SetData(const LevelRowData& rowData) {
    const QList<int>& indexes = rowData.puzzleIndexes;
    // Buttons are only ever added, so a row view can be refilled with a shorter or longer row.
    while (levelElements.size() < indexes.size()) {
        auto* element = Scene::Instantiate<LevelElement>(elementTemplate, this);
        element->setX(static_cast<double>(levelElements.size()) *
                      (element->width() + rowData.spaceBetweenElements));
        levelElements.append(element);
    }

    for (qsizetype i = 0; i < levelElements.size(); ++i) {
        levelElements[i]->SetActive(i < indexes.size());
        // Surplus buttons have no index to read, so they are hidden and keep their old data.
        if (i < indexes.size())
            levelElements[i]->SetData(indexes[i], StatusOf(indexes[i], rowData.lastSolvedPuzzleIndex));
    }
}
