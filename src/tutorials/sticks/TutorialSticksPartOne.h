#pragma once

#include <QQmlListProperty>

#include "engine/Pointer.h"
#include "tutorials/TutorialStep.h"
#include "tutorials/sticks/TutorialSticksContainer.h"

/// The stick that the player moves in the Sticks tutorial: picked up, dragged, and dropped on a free place.
///
/// Until it is picked up, a faded copy of it glides to its target under a pointing hand. A drop beside
/// every place sends it home and lets the player try again.
class TutorialSticksPartOne : public TutorialStep, public PressHandler, public DragHandler {
    Q_OBJECT
    QML_ELEMENT
    /// Screen pixels between the finger and the held stick, so that the finger does not hide it.
    Q_PROPERTY(double dragOyDistance MEMBER dragOyDistance)
    Q_PROPERTY(QQuickItem* stickHead MEMBER stickHead REQUIRED)
    Q_PROPERTY(QColor headDefaultColor MEMBER headDefaultColor REQUIRED)
    Q_PROPERTY(QQmlListProperty<TutorialSticksContainer> availableContainers READ AvailableContainers)
    Q_PROPERTY(QQuickItem* hand MEMBER hand REQUIRED)
    Q_PROPERTY(Node* fadeStickRect MEMBER fadeStickRect REQUIRED)
    Q_PROPERTY(QQuickItem* fadeStickCanvasGroup MEMBER fadeStickCanvasGroup REQUIRED)
    /// Where the hint sends the faded copy, and the stick's home.
    Q_PROPERTY(QPointF finalPosition MEMBER finalPosition REQUIRED)
    Q_PROPERTY(QPointF originalPosition MEMBER originalPosition REQUIRED)

protected:
    void OnCreated() override;
    void PlayHint() override;
    void StopHint() override;

private:
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { Release(); }
    void OnPressCancelled() override { CancelDrag(); }
    bool OnBeginDrag(const Pointer&) override { return canDrag; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragCancelled() override { CancelDrag(); }

    void HoverOver(TutorialSticksContainer* container);
    void Release();
    void CancelDrag();
    void ReturnHome();

    QQmlListProperty<TutorialSticksContainer> AvailableContainers() { return {this, &availableContainers}; }

    bool canDrag = false;
    double dragOyDistance = 200;
    QQuickItem* stickHead = nullptr;
    QColor headDefaultColor;
    QList<TutorialSticksContainer*> availableContainers;
    QQuickItem* hand = nullptr;
    Node* fadeStickRect = nullptr;
    QQuickItem* fadeStickCanvasGroup = nullptr;
    QPointF finalPosition;
    QPointF originalPosition;
    TutorialSticksContainer* hoveredContainer = nullptr;
};
