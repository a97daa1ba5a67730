#include "gameplay/numberssum/NumbersSumBoard.h"

#include "engine/Scene.h"
#include "framework/utility/ListExtensions.h"

using NumbersSumRules::Column;
using NumbersSumRules::Rate;
using NumbersSumRules::Row;

void NumbersSumBoard::Initialise(std::shared_ptr<const NumbersSumPuzzleSo> record,
                                 const INumbersSumManager& manager) {
    Clear();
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

void NumbersSumBoard::Clear() {
    cells.clear();
    horizontalCells.clear();
    verticalCells.clear();
    for (QQuickItem* area : {activeNumbersRect, horizontalNumbersRect, verticalNumbersRect}) {
        Scene::DestroyChildren(area);
    }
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
    for (const NumbersSumCellPtr& data : puzzle->Cells()) {
        cells.append(Scene::Instantiate<NumbersSumActiveCell>(activeCellTemplate, activeNumbersRect));
        Place(cells.last(), data->position, Size());
        cells.last()->Initialise(data, manager);
    }
}

void NumbersSumBoard::InstantiateMainCells() {
    for (int x = 0; x < Size().x(); ++x) {
        horizontalCells.append(InstantiateMainCell(horizontalNumbersRect, Column(*puzzle, x)));
        Place(horizontalCells.last(), {x, 0}, {Size().x(), 1});
    }
    for (int y = 0; y < Size().y(); ++y) {
        verticalCells.append(InstantiateMainCell(verticalNumbersRect, Row(*puzzle, y)));
        Place(verticalCells.last(), {0, y}, {1, Size().y()});
    }
}

NumbersSumMainCell* NumbersSumBoard::InstantiateMainCell(QQuickItem* strip,
                                                         const NumbersSumCells& lineCells) {
    auto* mainCell = Scene::Instantiate<NumbersSumMainCell>(
        mainCellTemplate, strip, {{"number", NumbersSumRules::TargetOf(lineCells)}});
    mainCell->UpdateState(Rate(lineCells));
    return mainCell;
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
