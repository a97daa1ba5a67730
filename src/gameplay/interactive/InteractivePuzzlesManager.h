#pragma once

#include "gameplay/BasePlayManager.h"
#include "gameplay/interactive/InteractiveContainer.h"

/// The target mode: six numbers are combined, two at a time, until a result is the target.
class InteractivePuzzlesManager : public BasePlayManager<InteractiveCalculationSo>,
                                  public IInteractiveManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InteractiveContainer* container MEMBER container REQUIRED)

public:
    /// A board whose last move reached the target takes no more, also while its completion waits.
    bool CanInteract() const override { return AcceptsInput() && !PuzzleData()->HasLastMoveHitTarget(); }
    void OnOperationPerformed() override;

    Q_INVOKABLE void UndoMove();

protected:
    void DisplayData(bool isResume) override;

private:
    InteractiveContainer* container = nullptr;
};
