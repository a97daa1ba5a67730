#pragma once

#include "engine/Node.h"

/// Shows the player's division sign, also when it changes: of its three children, "/", ":" and "÷", one is
/// on.
class DivisionSymbolPicker : public Node {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnActivated() override;

private:
    void Show(const QString& sign);
};
