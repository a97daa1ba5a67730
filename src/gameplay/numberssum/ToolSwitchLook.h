#pragma once

#include "engine/Node.h"
#include "gameplay/numberssum/NumbersSumPuzzleSo.h"

/// The moving parts of the pencil and eraser switch: a circle that slides under the chosen tool's icon.
class ToolSwitchLook : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Node* circleRect MEMBER circleRect REQUIRED)
    /// Each is a `ToolSwitchIcon`.
    Q_PROPERTY(QQuickItem* eraserRect MEMBER eraserRect REQUIRED)
    Q_PROPERTY(QQuickItem* pencilRect MEMBER pencilRect REQUIRED)
    Q_PROPERTY(double totalDuration MEMBER totalDuration REQUIRED)

public:
    /// An animated change is also heard and felt.
    void AnimateStatusChange(NumbersSumCellDisplayStatus status, bool withAnimation);
    bool IsAnimating() const { return isAnimating; }

private:
    bool isAnimating = false;
    Node* circleRect = nullptr;
    QQuickItem* eraserRect = nullptr;
    QQuickItem* pencilRect = nullptr;
    Seconds totalDuration = 0;
};
