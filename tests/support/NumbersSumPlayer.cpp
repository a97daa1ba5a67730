/*
 * Solves by comparing each cell with its status in the solution and pressing those that differ,
 * with the pencil for Active and the eraser otherwise. Cells are found on screen through the data
 * object they show, not through their digit, which may occur more than once.
 */
#include "support/NumbersSumPlayer.h"

#include "framework/utility/ListExtensions.h"
#include "gameplay/numberssum/NumbersSumActiveCell.h"

QQuickItem* SumDigitOf(const TestGame& game, const NumbersSumCellPtr& digit) {
    return ListExtensions::FirstWith(Scene::FindAll<NumbersSumActiveCell>(game.Find("sumBoard")),
                                     &NumbersSumActiveCell::CellData, digit);
}

void MarkSumDigit(TestGame& game, const NumbersSumCellPtr& digit, NumbersSumCellDisplayStatus status) {
    const QString tool = status == NumbersSumCellDisplayStatus::Active ? "pencil" : "eraser";
    // The tool is in hand when the circle lies over its centre.
    if (!Scene::WorldRect(game.Find("toolCircle")).contains(game.CenterOf(tool))) game.Tap(tool);
    game.QuickTap(SumDigitOf(game, digit));
}

void SettleSumDigits(TestGame& game, NumbersSumCells digits) {
    // The list is a copy, so dropping the digits that are already right leaves the caller's list
    // alone.
    digits.removeIf(std::mem_fn(&NumbersSumCellData::IsCorrectlySelected));
    // One tool at a time.
    std::ranges::stable_sort(digits, std::greater(), &NumbersSumCellData::correctDisplayStatus);
    for (const NumbersSumCellPtr& digit : digits) MarkSumDigit(game, digit, digit->correctDisplayStatus);
}

void SolveNumbersSum(TestGame& game) {
    SettleSumDigits(game, game.Puzzle<NumbersSumPuzzleSo>().Cells());
    game.Wait(2 * TestGame::ReactionTime);
}
