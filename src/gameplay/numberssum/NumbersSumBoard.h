#pragma once

#include <QQmlComponent>

#include "engine/ItemStock.h"
#include "gameplay/numberssum/NumbersSumActiveCell.h"
#include "gameplay/numberssum/NumbersSumMainCell.h"

/// Lays out a puzzle's digits and targets to fill its width, and keeps the targets rated.
class NumbersSumBoard : public Node {
    Q_OBJECT
    QML_ELEMENT
    /// Columns and rows.
    Q_PROPERTY(QPoint size READ Size NOTIFY SizeChanged)
    /// Around the board, and between the targets and the digits.
    Q_PROPERTY(double margins MEMBER margins CONSTANT)
    /// The depth of a strip of targets, in cells.
    Q_PROPERTY(double mainNumbersExtension MEMBER mainNumbersExtension)
    /// The gap between two cells.
    Q_PROPERTY(double squareDistance MEMBER squareDistance CONSTANT)
    Q_PROPERTY(QQuickItem* activeNumbersRect MEMBER activeNumbersRect REQUIRED)
    Q_PROPERTY(QQuickItem* horizontalNumbersRect MEMBER horizontalNumbersRect REQUIRED)
    Q_PROPERTY(QQuickItem* verticalNumbersRect MEMBER verticalNumbersRect REQUIRED)
    Q_PROPERTY(QQmlComponent* activeCellTemplate MEMBER activeCellTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* mainCellTemplate MEMBER mainCellTemplate REQUIRED)

public:
    /// Raised after the two lines through a changed digit have been rated.
    static inline Event<> OnBoardUpdated;

    void Initialise(std::shared_ptr<const NumbersSumPuzzleSo> record, const INumbersSumManager& manager);
    Q_INVOKABLE void OnToggleChanged(NumbersSumCellDisplayStatus status) { selectedStatus = status; }

    NumbersSumCellDisplayStatus CurrentSelection() const { return selectedStatus; }
    bool IsPuzzleCompleted() const { return NumbersSumRules::IsSolved(*puzzle); }
    /// None on a solved board.
    NumbersSumActiveCell* HintCandidate() const;

signals:
    void SizeChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    QPoint Size() const { return puzzle ? puzzle->BoardSize() : QPoint(); }
    void SizeAreas();
    void InstantiateActiveCells(const INumbersSumManager& manager);
    void InstantiateMainCells();
    static void ShowTarget(NumbersSumMainCell* mainCell, const NumbersSumCells& lineCells);
    void Place(QQuickItem* cell, QPoint position, QPoint gridSize) const;
    void OnCellUpdated(QPoint position);

    std::shared_ptr<const NumbersSumPuzzleSo> puzzle;
    NumbersSumCellDisplayStatus selectedStatus = NumbersSumCellDisplayStatus::Active;
    double margins = 25;
    double mainNumbersExtension = 1.2;
    double squareDistance = 5;
    QQuickItem* activeNumbersRect = nullptr;
    QQuickItem* horizontalNumbersRect = nullptr;
    QQuickItem* verticalNumbersRect = nullptr;
    QList<NumbersSumActiveCell*> cells;
    /// The targets of the columns, by x, and of the rows, by y.
    QList<NumbersSumMainCell*> horizontalCells;
    QList<NumbersSumMainCell*> verticalCells;
    QQmlComponent* activeCellTemplate = nullptr;
    QQmlComponent* mainCellTemplate = nullptr;
    /// The cells that the board does not show, for a larger board. Most are made long before a board takes
    /// them, and hold no drawing meanwhile.
    ItemStock stock{*this, ItemStock::Keeping::Undrawn};
};
