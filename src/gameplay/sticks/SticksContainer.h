#pragma once

#include "gameplay/sticks/SticksEntry.h"
#include "gameplay/sticks/SticksPuzzleSo.h"
#include "gameplay/sticks/SticksRemainingMoves.h"

/// The board: an equation laid out in rows of stick characters, and read back from them.
class SticksContainer : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxEntriesPerRow MEMBER maxEntriesPerRow)
    /// The last one takes whatever the others have no room for.
    Q_PROPERTY(QQmlListProperty<QQuickItem> rows READ Rows)
    /// One template for each `StickTemplate`, in that order.
    Q_PROPERTY(QQmlListProperty<QQmlComponent> availableEntries READ AvailableEntries)
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER canvasGroup REQUIRED)
    Q_PROPERTY(QQuickItem* dragLayer MEMBER dragLayer REQUIRED)
    Q_PROPERTY(SticksRemainingMoves* remainingMoves MEMBER remainingMoves REQUIRED)

public:
    /// Shows the puzzle as it starts: at once on an empty board, and otherwise through a fade.
    void Initialise(const SticksPuzzleSo& puzzle, Action equationChangedCallback, Action completeCallback);

    QString GetCurrentEquation() const;
    /// How many sticks stand in slots that were empty at the start.
    int CurrentNumberOfMoves() const;
    QList<StickSlot*> AvailableSlots() const;

    /// Where a stick hangs, above all others, while it is out of its slot.
    QQuickItem* DragLayer() const { return dragLayer; }

protected:
    void OnDeactivated() override;

private:
    QQmlListProperty<QQuickItem> Rows() { return {this, &rows}; }
    QQmlListProperty<QQmlComponent> AvailableEntries() { return {this, &availableEntries}; }

    void Interrupt();
    void PopulateData(const SticksPuzzleSo& puzzle, const Action& onEquationChanged);
    void ClearEntries();

    int maxEntriesPerRow = 3;
    QList<QQuickItem*> rows;
    QList<QQmlComponent*> availableEntries;
    QQuickItem* canvasGroup = nullptr;
    QQuickItem* dragLayer = nullptr;
    SticksRemainingMoves* remainingMoves = nullptr;
    QList<SticksEntry*> currentSticksEntries;
};
