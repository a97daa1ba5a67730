#pragma once

#include "gameplay/interactive/Hexagon.h"
#include "gameplay/interactive/InteractiveCalculationSo.h"
#include "gameplay/interactive/OperationsManager.h"

/// All that the board sees of its mode.
class IInteractiveManager {
public:
    /// Whether the puzzle is still open and no page or popup is moving.
    virtual bool CanInteract() const = 0;
    /// Runs whenever a move has landed.
    virtual void OnOperationPerformed() = 0;

protected:
    ~IInteractiveManager() = default;
};

/// The board: it turns taps on its tiles into moves, writes them into the record, and takes them back.
class InteractiveContainer : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetText MEMBER targetText REQUIRED)
    Q_PROPERTY(OperationsManager* operationsManager MEMBER operationsManager REQUIRED)

public:
    using Record = std::shared_ptr<InteractiveCalculationSo>;

    /// Shows a puzzle as its moves have left it.
    void Initialise(const Record& record, IInteractiveManager& owner);
    /// Without a move to take back, it clears the selection.
    void UndoMove();

    /// Whether tiles and undo take input. The operators always do.
    bool CanInteract() const { return canInteract && manager && manager->CanInteract(); }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void SetData(const Record& record);
    void OnHexagonClicked(Hexagon* hexagon);
    bool TryPerformOperation(Hexagon* first, MathOperation operation, Hexagon* second);
    void UnselectHexagons();

    QQuickItem* targetText = nullptr;
    OperationsManager* operationsManager = nullptr;
    QList<Hexagon*> hexagons;
    Record puzzle;
    IInteractiveManager* manager = nullptr;
    bool canInteract = false;
    bool fadeAnimationRequired = false;
};
