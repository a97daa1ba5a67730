#pragma once

#include "engine/Node.h"

/// The waiting indicator: a ball that pulses its way along five stops, for as long as it is shown.
class LoadingAnimation : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Node* ballBlinking1 MEMBER ball REQUIRED)

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Node* ball = nullptr;
    QSizeF ballSize;
};
