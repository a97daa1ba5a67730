/*
 * Filters the window's mouse and touch events into calls on press and drag handlers, and decides
 * for each event whether Qt sees it too. Deliver keeps one contact per pointer id in `contacts`
 * and passes each point on to Press, Move or Release. Press chooses the items that hold the
 * contact, Move may turn it into a drag through OfferDrag, and Release ends it with a click or the
 * end of the drag. Positions are world pixels with y up, converted by the stage before they are
 * stored or compared.
 */
#include "engine/PointerInput.h"

#include "engine/Guard.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace {

/// How far, in screen pixels, a finger may slip and still be tapping.
constexpr double DragThreshold = 20;

// Matching by class name covers subclasses too: a ListView counts as a QQuickFlickable.
bool IsQtWidget(const QQuickItem* item) {
    return item->inherits("QQuickFlickable") || item->inherits("QQuickTextInput");
}

bool TakesPresses(const QQuickItem* item) {
    return dynamic_cast<const PressHandler*>(item) || IsQtWidget(item);
}

bool TakesDrags(const QQuickItem* item) { return dynamic_cast<const DragHandler*>(item) || IsQtWidget(item); }

bool TakesAnything(const QQuickItem* item) { return TakesPresses(item) || TakesDrags(item); }

/// The frontmost wanted item under a point of the screen.
QQuickItem* ItemAt(QPointF position, bool (*isWanted)(const QQuickItem*), QQuickItem* item = Scene::Root()) {
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    const bool isInside = item->contains(Stage::Current().FromWorld(item, position));
    // Only a clipping item rules out its children here; others may have children that reach beyond
    // their bounds.
    if (item->clip() && !isInside) return nullptr;

    QList<QQuickItem*> children = item->childItems();
    // The stable sort keeps sibling order where z is equal. Siblings A, B, C with z 0, 1, 0 sort
    // to A, C, B and are tried as B, C, A, front to back.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = ItemAt(position, isWanted, *child)) return hit;
    }
    // An unwanted item answers null, so it does not block what lies behind it.
    return isInside && isWanted(item) ? item : nullptr;
}

// Climbs from the frontmost item that takes anything, so a button inside a list yields the list,
// but a button merely lying over a list does not.
QQuickItem* DragTargetAt(QPointF position) {
    QQuickItem* item = ItemAt(position, TakesAnything);
    while (item && !TakesDrags(item)) item = item->parentItem();
    return item;
}

/// Whether a list at or above the item follows the finger.
bool IsBeingScrolled(const QQuickItem* item) {
    // Items without a `dragging` property yield an invalid variant, which reads as false.
    return item && (item->property("dragging").toBool() || IsBeingScrolled(item->parentItem()));
}

// Does nothing for a null item or one that is no such handler. `Args` is deduced from the notice
// alone, so the arguments may convert.
template <class Handler, class... Args>
void Tell(QQuickItem* item, void (Handler::*notice)(Args...), std::type_identity_t<Args>... args) {
    if (auto* handler = dynamic_cast<Handler*>(item)) Guard::Run([&] { (handler->*notice)(args...); });
}

bool IsFromTouchScreen(const QPointerEvent& event) {
    return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

PointerInput::PointerInput(QQuickWindow& window) { window.installEventFilter(this); }

void PointerInput::CancelAllGestures() {
    // The map is emptied first, so a handler that calls back in here finds no contact to cancel
    // twice.
    for (auto& [id, contact] : std::exchange(contacts, {})) {
        CancelPress(contact);
        CancelDrag(contact);
        // The mouse grab may sit on an ancestor of the widget, such as the list around a text
        // field.
        for (QQuickItem* item = contact.qtWidget; item; item = item->parentItem()) item->ungrabMouse();
    }
}

void PointerInput::CancelGesturesOnHiddenItems() {
    // The contacts themselves stay, so these pointers still count as touches until they are
    // released.
    for (auto& [id, contact] : contacts) {
        if (contact.pressed && !contact.pressed->isVisible()) CancelPress(contact);
        if (contact.dragTarget && !contact.dragTarget->isVisible()) CancelDrag(contact);
    }
}

bool PointerInput::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const auto& mouse = static_cast<QMouseEvent&>(*event);
            const bool isLeft = mouse.button() == Qt::LeftButton || mouse.button() == Qt::NoButton;
            // Returning true keeps the event from Qt. Mouse events from a touch screen are
            // dropped, or a finger could count again as the mouse.
            return !isLeft || IsFromTouchScreen(mouse) || !Deliver(mouse);
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: return !Deliver(static_cast<QTouchEvent&>(*event));
        case QEvent::TouchCancel: CancelAllGestures(); return false;
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: {
            const QPointF position = static_cast<QSinglePointEvent&>(*event).scenePosition();
            // Double clicks and wheel turns make no contact; they reach Qt only over one of its
            // widgets.
            const QQuickItem* target = DragTargetAt(Stage::Current().ToWorld(nullptr, position));
            return !target || !IsQtWidget(target);
        }
        default: return false;
    }
}

bool PointerInput::Deliver(const QPointerEvent& event) {
    bool concernsQt = false;
    for (auto& [id, contact] : contacts) contact.pointer.phase = TouchPhase::Stationary;

    for (const QEventPoint& point : event.points()) {
        const int id = event.isSinglePointEvent() ? -1 : point.id();
        const QPointF position = Stage::Current().ToWorld(nullptr, point.scenePosition());
        // Only button events start or end a mouse contact, whatever state a move reports for its
        // point.
        const bool isMouseMove = event.type() == QEvent::MouseMove;
        if (!isMouseMove && point.state() == QEventPoint::Pressed) Press(id, position);

        const auto found = contacts.find(id);
        // A hovering mouse has no contact, nor has a pointer whose gesture was cancelled; both are
        // ignored until the next press.
        if (found == contacts.end()) continue;
        // Read before the release removes the contact, so that Qt also gets the release of a press
        // it saw.
        concernsQt |= !found->second.qtWidget.isNull();
        if (!isMouseMove && point.state() == QEventPoint::Released) {
            // Taken out of the map first, so handlers told of the release no longer find this
            // pointer among the touches.
            Release(contacts.extract(found).mapped(), position);
        } else if (position != found->second.pointer.position) {
            Move(found->second, position);
        }
    }

    if (!contacts.empty()) Guard::Run([this] { OnTouchesChanged.Raise(Touches()); });
    return concernsQt;
}

void PointerInput::Press(int id, QPointF position) {
    // The release of an earlier press can get lost, when a window manager grabs the mouse, say.
    if (contacts.contains(id)) CancelAllGestures();

    QQuickItem* pressed = ItemAt(position, TakesPresses);
    QQuickItem* dragTarget = DragTargetAt(position);
    Contact contact{.pointer = {position, position}};
    // An item held by one pointer is not given to a second, so a handler follows one pointer at a
    // time.
    if (!IsHeld(pressed)) contact.pressed = pressed;
    if (dragTarget && IsQtWidget(dragTarget)) {
        contact.qtWidget = dragTarget;
    } else if (!IsHeld(dragTarget)) {
        contact.dragTarget = dragTarget;
    }

    // Stored before the handler is told, so that cancelling from within OnPointerDown reaches this
    // contact.
    contacts[id] = contact;
    Tell(contact.pressed, &PressHandler::OnPointerDown, contact.pointer);
}

void PointerInput::Move(Contact& contact, QPointF position) {
    contact.pointer.position = position;
    contact.pointer.phase = TouchPhase::Moved;

    // Measured from the press point, not the last position: a slip of (12, 16) is 20 pixels long
    // and counts, (10, 10) does not.
    const bool hasLeftPressPoint = QLineF(contact.pointer.pressPosition, position).length() >= DragThreshold;
    if (IsBeingScrolled(contact.qtWidget)) CancelPress(contact);
    if (hasLeftPressPoint && !contact.isDragging) OfferDrag(contact);
    if (contact.isDragging) Tell(contact.dragTarget, &DragHandler::OnDrag, contact.pointer);
}

void PointerInput::Release(Contact contact, QPointF position) {
    contact.pointer.position = position;
    // Qt handles an event after this filter, so a scroll begun by the last move shows only now.
    if (IsBeingScrolled(contact.qtWidget)) CancelPress(contact);

    Tell(contact.pressed, &PressHandler::OnPointerUp, contact.pointer);
    if (contact.isDragging) {
        Tell(contact.dragTarget, &DragHandler::OnEndDrag, contact.pointer);
    } else if (contact.pressed == ItemAt(position, TakesPresses)) {
        Tell(contact.pressed, &PressHandler::OnPointerClick, contact.pointer);
    }
}

void PointerInput::OfferDrag(Contact& contact) {
    auto* handler = dynamic_cast<DragHandler*>(contact.dragTarget.data());
    if (!handler) return;

    Guard::Run([&] { contact.isDragging = handler->OnBeginDrag(contact.pointer); });
    if (!contact.isDragging) {
        // A refusal is final for this contact: later moves offer nothing, and a release over the
        // pressed item still clicks.
        contact.dragTarget = nullptr;
    } else if (contact.pressed != contact.dragTarget) {
        // An item that is both pressed and dragged keeps its press, and hears OnPointerUp before
        // OnEndDrag.
        CancelPress(contact);
    }
}

void PointerInput::CancelPress(Contact& contact) {
    Tell(std::exchange(contact.pressed, nullptr), &PressHandler::OnPressCancelled);
}

void PointerInput::CancelDrag(Contact& contact) {
    QQuickItem* target = std::exchange(contact.dragTarget, nullptr);
    // A target whose drag never began is dropped without notice.
    if (std::exchange(contact.isDragging, false)) Tell(target, &DragHandler::OnDragCancelled);
}

bool PointerInput::IsHeld(const QQuickItem* item) const {
    return std::ranges::any_of(contacts, [item](const auto& entry) {
        return entry.second.pressed == item || entry.second.dragTarget == item;
    });
}

QList<Pointer> PointerInput::Touches() const {
    QList<Pointer> touches;
    for (const auto& [id, contact] : contacts) touches.append(contact.pointer);
    return touches;
}
