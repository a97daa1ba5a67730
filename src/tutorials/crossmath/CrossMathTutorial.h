#pragma once

#include <QColor>
#include <QQmlListProperty>

#include "engine/Pointer.h"
#include "tutorials/TutorialDropPlace.h"
#include "tutorials/TutorialStep.h"

/// A blank of the CrossMath tutorial's mock board that takes a dragged number.
class TutorialCrossMathContainer : public TutorialDropPlace {
    Q_OBJECT
    QML_ELEMENT
};

/// The first step: tap a blank of the board to choose it.
class TutorialCrossMathPartOne : public TutorialStep, public PressHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* outline MEMBER outline REQUIRED)
    Q_PROPERTY(Node* hand MEMBER hand REQUIRED)
    Q_PROPERTY(QQuickItem* textComponent MEMBER textComponent REQUIRED)

protected:
    void PlayHint() override;
    void StopHint() override;

private:
    void OnPointerDown(const Pointer&) override;

    QQuickItem* outline = nullptr;
    Node* hand = nullptr;
    QQuickItem* textComponent = nullptr;
};

/// The second step: tap a number, which flies into the chosen blank and completes its line.
class TutorialCrossMathPartTwo : public TutorialStep, public PressHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* containerPosition MEMBER containerPosition REQUIRED)
    Q_PROPERTY(QQuickItem* cellOutine MEMBER cellOutine REQUIRED)
    Q_PROPERTY(QQmlListProperty<QQuickItem> cellsFillImages READ CellsFillImages)
    Q_PROPERTY(Node* hand MEMBER hand REQUIRED)
    Q_PROPERTY(QQuickItem* textComponent MEMBER textComponent REQUIRED)

public:
    Q_INVOKABLE void OnPreviousPartCompleted() override;

protected:
    void PlayHint() override;
    void StopHint() override;

private:
    QQmlListProperty<QQuickItem> CellsFillImages() { return {this, &cellsFillImages}; }
    void OnPointerDown(const Pointer&) override;
    void Landed();

    QQuickItem* containerPosition = nullptr;
    QQuickItem* cellOutine = nullptr;
    QList<QQuickItem*> cellsFillImages;
    Node* hand = nullptr;
    QQuickItem* textComponent = nullptr;
};

/// The third step: drag a number into a blank. Dropped anywhere else, it goes home and may be dragged again.
///
/// A faded copy of the number, with the hand on it, shows the way meanwhile.
class TutorialCrossMathPartThree : public TutorialStep, public PressHandler, public DragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double dragOyDistanceFromPocket MEMBER dragOyDistanceFromPocket)
    Q_PROPERTY(QQuickItem* textComponent MEMBER textComponent REQUIRED)
    Q_PROPERTY(QQmlListProperty<TutorialCrossMathContainer> availableContainers READ AvailableContainers)
    Q_PROPERTY(QQuickItem* cellOutine MEMBER cellOutine REQUIRED)
    Q_PROPERTY(QQmlListProperty<QQuickItem> cellsFillImages READ CellsFillImages)
    Q_PROPERTY(QQuickItem* rect MEMBER rect REQUIRED)
    Q_PROPERTY(Node* hand MEMBER hand REQUIRED)
    Q_PROPERTY(Node* fadeCellRect MEMBER fadeCellRect REQUIRED)
    Q_PROPERTY(QQuickItem* fadeCellCanvasGroup MEMBER fadeCellCanvasGroup REQUIRED)
    Q_PROPERTY(QPointF originalPosition MEMBER originalPosition REQUIRED)

public:
    Q_INVOKABLE void OnPreviousPartCompleted() override;

    void StartAnimation();
    void CancelAnimation();
    /// The blank that the number covers most, if it covers any.
    TutorialCrossMathContainer* GetOverlapSlot() const;

protected:
    void PlayHint() override { StartAnimation(); }
    void StopHint() override { CancelAnimation(); }

private:
    QQmlListProperty<TutorialCrossMathContainer> AvailableContainers() {
        return {this, &availableContainers};
    }
    QQmlListProperty<QQuickItem> CellsFillImages() { return {this, &cellsFillImages}; }

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPressCancelled() override { GoHome(); }
    bool OnBeginDrag(const Pointer&) override { return CanInteract() && canDrag; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragCancelled() override { GoHome(); }

    void Hover(TutorialCrossMathContainer* slot);
    void GoHome();
    QPointF Lift() const { return {0, dragOyDistanceFromPocket}; }

    bool canDrag = false;
    double dragOyDistanceFromPocket = 200;
    QQuickItem* textComponent = nullptr;
    QList<TutorialCrossMathContainer*> availableContainers;
    QQuickItem* cellOutine = nullptr;
    QList<QQuickItem*> cellsFillImages;
    QQuickItem* rect = nullptr;
    Node* hand = nullptr;
    Node* fadeCellRect = nullptr;
    QQuickItem* fadeCellCanvasGroup = nullptr;
    QPointF originalPosition;
    TutorialCrossMathContainer* intersectionContainer = nullptr;
};

/// Shows that a board can be zoomed, by zooming a mock one in and out for as long as it is shown.
class TutorialCrossMathZoomDragging : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double maxZoom MEMBER maxZoom)
    Q_PROPERTY(double minZoom MEMBER minZoom)
    Q_PROPERTY(QQuickItem* zoomMask MEMBER zoomMask REQUIRED)

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    double maxZoom = 1.7;
    double minZoom = 1;
    QQuickItem* zoomMask = nullptr;
};
