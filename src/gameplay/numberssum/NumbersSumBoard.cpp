/*
 * Shows a puzzle as a grid of digits with one target for each column and each row. `Initialise`
 * stores the puzzle, sizes the three areas from the board's width, then fits, places and fills the
 * cells, taking them from a stock that is filled ahead. Later, a digit's event leads to a new
 * rating of the two lines through it, after which the board raises its own event. The puzzle
 * record holds the digits' state, and the board reads the ratings from it.
 */
#include "gameplay/numberssum/NumbersSumBoard.h"

#include "framework/utility/ListExtensions.h"
#include "gameplay/numberssum/NumbersSumGenerationSo.h"

using NumbersSumRules::Column;
using NumbersSumRules::Rate;
using NumbersSumRules::Row;

namespace {

/// The frames after the scene's start over which the cells of the largest board are made.
constexpr int FramesAhead = 60;
// `number` is a required property of a target cell, so it needs a value at creation. `ShowTarget`
// replaces the 0 with the line's real target.
const QVariantMap NewTarget{{"number", 0}};

/// Gives `items` the count. The items of the last board serve the next one, and only what the stock lacks is
/// made.
template <class T>
void Fit(QList<T*>& items, qsizetype count, ItemStock& stock, QQmlComponent* itemTemplate, QQuickItem* parent,
         const QVariantMap& properties = {}) {
    while (items.size() > count) stock.PutAside(itemTemplate, items.takeLast());
    while (items.size() < count) items.append(stock.Take<T>(itemTemplate, parent, properties));
}

} // namespace

void NumbersSumBoard::Initialise(std::shared_ptr<const NumbersSumPuzzleSo> record,
                                 const INumbersSumManager& manager) {
    // The steps build on each other: `Size()` reads the puzzle, the areas need the size, and
    // `Place` reads the areas' sizes through each cell's parent.
    puzzle = std::move(record);
    emit SizeChanged();

    SizeAreas();
    InstantiateActiveCells(manager);
    InstantiateMainCells();
}

NumbersSumActiveCell* NumbersSumBoard::HintCandidate() const {
    // The match is by shared pointer, which finds the cell that shows this very digit and not
    // another of the same value.
    return ListExtensions::FirstWith(cells, &NumbersSumActiveCell::CellData,
                                     NumbersSumRules::HintCandidate(*puzzle));
}

// Made all in the frame that shows it, the first board of a run would hold that frame up.
void NumbersSumBoard::OnCreated() {
    const int side = NumbersSumGenerationSo().LargestBoardSize();
    // A board of side 7 takes 49 digits and 14 targets, seven for the columns and seven for the
    // rows.
    stock.MakeAhead({{activeCellTemplate, side * side}, {mainCellTemplate, 2 * side, NewTarget}},
                    FramesAhead);
}

void NumbersSumBoard::OnActivated() {
    // The event is static and so not tied to one cell. The position it carries is what tells the
    // handler which lines to rate.
    ListenWhileActive(NumbersSumActiveCell::OnCellDisplayUpdated, this, &NumbersSumBoard::OnCellUpdated);
}

void NumbersSumBoard::SizeAreas() {
    // The width is shared between three margins, the strip of targets and the digits. With the
    // default margins and extension, a width of 855 and 4 columns give (855 - 75) / 5.2 = 150, so
    // the digits take 600 and the strip 180.
    const double squareSize = (width() - 3 * margins) / (mainNumbersExtension + Size().x());
    const double side = squareSize * Size().x();
    const double stripDepth = squareSize * mainNumbersExtension;
    activeNumbersRect->setSize({side, side});
    horizontalNumbersRect->setSize({side, stripDepth});
    verticalNumbersRect->setSize({stripDepth, side});
}

void NumbersSumBoard::InstantiateActiveCells(const INumbersSumManager& manager) {
    const NumbersSumCells& data = puzzle->Cells();
    Fit(cells, data.size(), stock, activeCellTemplate, activeNumbersRect);
    for (qsizetype index = 0; index < data.size(); ++index) {
        Place(cells[index], data[index]->position, Size());
        // Runs for reused cells too, which replaces the data, number and marks left from the last
        // puzzle.
        cells[index]->Initialise(data[index], manager);
    }
}

void NumbersSumBoard::InstantiateMainCells() {
    Fit(horizontalCells, Size().x(), stock, mainCellTemplate, horizontalNumbersRect, NewTarget);
    Fit(verticalCells, Size().y(), stock, mainCellTemplate, verticalNumbersRect, NewTarget);
    for (int x = 0; x < Size().x(); ++x) {
        // Sets the rating along with the number, so a resumed puzzle shows at once how its lines
        // stand.
        ShowTarget(horizontalCells[x], Column(*puzzle, x));
        Place(horizontalCells[x], {x, 0}, {Size().x(), 1});
    }
    for (int y = 0; y < Size().y(); ++y) {
        ShowTarget(verticalCells[y], Row(*puzzle, y));
        Place(verticalCells[y], {0, y}, {1, Size().y()});
    }
}

void NumbersSumBoard::ShowTarget(NumbersSumMainCell* mainCell, const NumbersSumCells& lineCells) {
    mainCell->setProperty("number", NumbersSumRules::TargetOf(lineCells));
    mainCell->UpdateState(Rate(lineCells));
}

/// Gives a cell its place in a grid that fills the cell's parent.
void NumbersSumBoard::Place(QQuickItem* cell, QPoint position, QPoint gridSize) const {
    // A row of n cells has only n - 1 gaps, so one gap is added before dividing. For a width of
    // 600, 4 cells and a gap of 5, the step is 151.25 and the cell 146.25 wide; the last one
    // starts at 453.75 and ends exactly at 600.
    const double stepX = (cell->parentItem()->width() + squareDistance) / gridSize.x();
    const double stepY = (cell->parentItem()->height() + squareDistance) / gridSize.y();
    cell->setSize({stepX - squareDistance, stepY - squareDistance});
    cell->setPosition({stepX * position.x(), stepY * position.y()});
}

void NumbersSumBoard::OnCellUpdated(QPoint position) {
    // A digit lies in one column and one row, so no other target can change its rating.
    horizontalCells[position.x()]->UpdateState(Rate(Column(*puzzle, position.x())));
    verticalCells[position.y()]->UpdateState(Rate(Row(*puzzle, position.y())));
    OnBoardUpdated.Raise();
}
