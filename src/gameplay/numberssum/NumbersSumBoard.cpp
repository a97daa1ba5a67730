#include "gameplay/numberssum/NumbersSumBoard.h"

#include "engine/Scene.h"
#include "framework/utility/ListExtensions.h"

using NumbersSumRules::Column;
using NumbersSumRules::Rate;
using NumbersSumRules::Row;

namespace {

/// The items of the last board serve the next one, so that only those that it lacks are made.
template <class T>
void Fit(QList<T*>& items, qsizetype count, const std::function<T*()>& make) {
    while (items.size() > count) Scene::Destroy(items.takeLast());
    while (items.size() < count) items.append(make());
}

} // namespace

void NumbersSumBoard::Initialise(std::shared_ptr<const NumbersSumPuzzleSo> record,
                                 const INumbersSumManager& manager) {
    puzzle = std::move(record);
    emit SizeChanged();

    SizeAreas();
    InstantiateActiveCells(manager);
    InstantiateMainCells();
}

NumbersSumActiveCell* NumbersSumBoard::HintCandidate() const {
    return ListExtensions::FirstWith(cells, &NumbersSumActiveCell::CellData,
                                     NumbersSumRules::HintCandidate(*puzzle));
}

void NumbersSumBoard::OnActivated() {
    ListenWhileActive(NumbersSumActiveCell::OnCellDisplayUpdated, this, &NumbersSumBoard::OnCellUpdated);
}

void NumbersSumBoard::SizeAreas() {
    const double squareSize = (width() - 3 * margins) / (mainNumbersExtension + Size().x());
    const double side = squareSize * Size().x();
    const double stripDepth = squareSize * mainNumbersExtension;
    activeNumbersRect->setSize({side, side});
    horizontalNumbersRect->setSize({side, stripDepth});
    verticalNumbersRect->setSize({stripDepth, side});
}

void NumbersSumBoard::InstantiateActiveCells(const INumbersSumManager& manager) {
    const NumbersSumCells& data = puzzle->Cells();
    Fit<NumbersSumActiveCell>(cells, data.size(), [this] {
        return Scene::Instantiate<NumbersSumActiveCell>(activeCellTemplate, activeNumbersRect);
    });
    for (qsizetype index = 0; index < data.size(); ++index) {
        Place(cells[index], data[index]->position, Size());
        cells[index]->Initialise(data[index], manager);
    }
}

void NumbersSumBoard::InstantiateMainCells() {
    const auto fitStrip = [this](QList<NumbersSumMainCell*>& targets, QQuickItem* strip, int count) {
        Fit<NumbersSumMainCell>(targets, count, [this, strip] {
            return Scene::Instantiate<NumbersSumMainCell>(mainCellTemplate, strip, {{"number", 0}});
        });
    };
    fitStrip(horizontalCells, horizontalNumbersRect, Size().x());
    fitStrip(verticalCells, verticalNumbersRect, Size().y());
    for (int x = 0; x < Size().x(); ++x) {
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
    const double stepX = (cell->parentItem()->width() + squareDistance) / gridSize.x();
    const double stepY = (cell->parentItem()->height() + squareDistance) / gridSize.y();
    cell->setSize({stepX - squareDistance, stepY - squareDistance});
    cell->setPosition({stepX * position.x(), stepY * position.y()});
}

void NumbersSumBoard::OnCellUpdated(QPoint position) {
    horizontalCells[position.x()]->UpdateState(Rate(Column(*puzzle, position.x())));
    verticalCells[position.y()]->UpdateState(Rate(Row(*puzzle, position.y())));
    OnBoardUpdated.Raise();
}
