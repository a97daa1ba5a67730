#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <map>

#include "engine/Ambient.h"
#include "engine/Pointer.h"

/// Turns the window's mouse and touch events into presses, drags, releases and clicks.
///
/// Qt sees only the gestures that start on one of its own widgets, a list or a text field, so whatever
/// covers such a widget also shields it.
class PointerInput : public QObject, public Ambient<PointerInput> {
public:
    /// Raised after every change to the touches, with all that are down.
    static inline Event<const QList<Pointer>&> OnTouchesChanged;

    explicit PointerInput(QQuickWindow& window);

    void CancelAllGestures();
    void CancelGesturesOnHiddenItems();

private:
    /// A pointer that is down, and the items that hold it.
    struct Contact {
        Pointer pointer;
        QPointer<QQuickItem> pressed;
        QPointer<QQuickItem> dragTarget;
        QPointer<QQuickItem> qtWidget;
        bool isDragging = false;
    };

    bool eventFilter(QObject*, QEvent* event) override;
    /// Answers whether Qt should see the event too.
    bool Deliver(const QPointerEvent& event);

    void Press(int id, QPointF position);
    void Move(Contact& contact, QPointF position);
    void Release(Contact contact, QPointF position);
    void OfferDrag(Contact& contact);
    void CancelPress(Contact& contact);
    void CancelDrag(Contact& contact);
    bool IsHeld(const QQuickItem* item) const;
    QList<Pointer> Touches() const;

    std::map<int, Contact> contacts;
};
