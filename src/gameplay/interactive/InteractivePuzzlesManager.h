#pragma once

#include "gameplay/BasePlayManager.h"
#include "gameplay/interactive/InteractiveContainer.h"

/// The target mode: six numbers are combined, two at a time, until a result is the target.
class InteractivePuzzlesManager : public BasePlayManager<InteractiveCalculationSo> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InteractiveContainer* container MEMBER container REQUIRED)

public:
    Q_INVOKABLE void UndoMove();

protected:
    void DisplayData(bool isResume) override;

private:
    void OnOperationPerformed();

    InteractiveContainer* container = nullptr;
};
