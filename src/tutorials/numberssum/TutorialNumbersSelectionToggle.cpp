/*
 * Turns a two-way switch over on one press and points the shared hand at the side that is not
 * chosen. Activation reads the icons from the face, arming lets a press in and starts the hint,
 * and the press closes the switch, flips `selectedStatus`, sends the hand away and raises the
 * first event. That status also picks the side on which the hand stands.
 */
#include "tutorials/numberssum/TutorialNumbersSelectionToggle.h"

#include "engine/Scene.h"

namespace {

constexpr double HandAngle = 8;
// With the eraser chosen, the hand stands to the right, under the pencil; with the pencil, mirrored on the
// left, under the eraser.
constexpr QPointF HandPressPoint{204, -136};
constexpr QPointF HandRestPoint{228, -189};

// The same point on the other side of the piece's centre: {204, -136} becomes {-204, -136}.
QPointF Mirrored(QPointF point) { return {-point.x(), point.y()}; }

} // namespace

void TutorialNumbersSelectionToggle::OnActivated() {
    // `TakeHand` dereferences its target, so both icons must be known before a hint can play.
    eraserRect = face->property("eraserRect").value<QQuickItem*>();
    pencilRect = face->property("pencilRect").value<QQuickItem*>();
    selectedStatus = defaultStatus;
    face->AnimateStatusChange(selectedStatus, false);
    NumbersSumTutorialPiece::OnActivated();
}

void TutorialNumbersSelectionToggle::OnTutorialPartCompleted() {
    SetCanInteract(true);
    StartHint();
}

void TutorialNumbersSelectionToggle::OnPointerDown(const Pointer&) {
    if (!CanInteract()) return;
    // Closed before the event goes out, so that a listener which arms the switch again is not
    // undone.
    SetCanInteract(false);
    using enum NumbersSumCellDisplayStatus;
    selectedStatus = selectedStatus == Active ? Erased : Active;
    // Heard and felt as the mode's own switch.
    face->AnimateStatusChange(selectedStatus, true);
    StopHint();
    if (HoldsHand()) FadeHandOut();
    // With no events wired `value(0)` is null, and the press only turns the switch.
    if (const NumbersSumTutorialEvent* completed = events.value(0)) completed->Raise();
}

void TutorialNumbersSelectionToggle::PlayHint() {
    using enum NumbersSumCellDisplayStatus;
    if (selectedStatus != Erased && selectedStatus != Active) return;

    const bool towardsEraser = selectedStatus == Active;
    const QPointF press = towardsEraser ? Mirrored(HandPressPoint) : HandPressPoint;
    const QPointF rest = towardsEraser ? Mirrored(HandRestPoint) : HandRestPoint;
    // With `Active` chosen the hand turns by -8 degrees, mirrored, and presses at {-204, -136}.
    // The aim stays at its default of zero, the icon's centre.
    TakeHand({.angle = towardsEraser ? -HandAngle : HandAngle,
              .mirrored = towardsEraser,
              .pressPoint = press,
              .target = towardsEraser ? eraserRect : pencilRect});
    FadeHandIn();
    handRect->SetAnchoredPosition(press);
    Scene::SetActive(handRect, true);
    Beckon(handRect, press, rest);
}
