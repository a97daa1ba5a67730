#pragma once

#include "gameplay/interactive/InteractiveCalculationUtils.h"
#include "gameplay/interactive/InteractivePiece.h"

/// The button of one operator.
class OperationButton : public InteractivePiece {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MathOperation mathOperation MEMBER mathOperation NOTIFY OperationChanged REQUIRED)

public:
    MathOperation Operation() const { return mathOperation; }

signals:
    void OperationChanged();

private:
    MathOperation mathOperation = MathOperation::Division;
};

/// Holds the operator buttons, of which the one tapped last is selected until they are reset.
class OperationsManager : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    std::optional<MathOperation> SelectedOperation() const;
    void ResetOperations() { UpdateSelection(std::nullopt); }

protected:
    void OnCreated() override;

private:
    void UpdateSelection(std::optional<MathOperation> operation);

    QList<OperationButton*> buttons;
};
