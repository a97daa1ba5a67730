/*
 * Carries a stick through a move as a small state machine. A press on a resting stick asks the
 * manager, then either lifts it into the drag layer or wiggles it in refusal. While held it
 * follows the pointer and marks the free slot it overlaps; on release it flies to that slot, or
 * back to its own, and lands. `slotParent` stays the old slot until a drop picks a new one, and
 * the manager and the drag layer are found from it.
 */
#include "gameplay/sticks/Stick.h"

#include "engine/Graphic.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/player/ThemeColor.h"
#include "framework/services/AudioManager.h"
#include "framework/utility/Rects.h"
#include "gameplay/sticks/SticksContainer.h"

namespace {

namespace Motion = AnimationData::PlayPage;

constexpr double HorizontalAngle = -90;
constexpr double ScaleMultiplier = 1.2;
constexpr double WiggleOyDistance = 80;
/// How many screen pixels above the finger a stick is held, so that the finger does not hide it.
constexpr double DragOyDistance = 120;

// World y grows upwards here, so adding lifts the stick.
QPointF Lifted(QPointF worldPosition) { return worldPosition + QPointF(0, DragOyDistance); }

} // namespace

void Stick::Initialise(bool stickLocked, StickSlot* initialParent) {
    slotParent = initialParent;
    // Comes before the lock is set, because `EnterSlot` makes the state `Resting`.
    EnterSlot();
    Graphic::SetColor(head, stickLocked ? headColorLocked : headColor);
    if (!stickLocked) return;

    state = State::Locked;
    Graphic::SetColor(body, mainBodyColorLocked);
    Graphic::SetColor(secondaryBody, secondaryBodyColorLocked);
}

bool Stick::contains(const QPointF& point) const {
    const auto isNearer = [&](const Stick* other) {
        const QPointF there = mapToItem(other, point);
        // Asks the plain bounds of the other stick, not its `contains`, since two overlapping
        // sticks would call each other without end. Distances are taken in each stick's own
        // coordinates, so turned sticks compare fairly. At equal distance both claim the point.
        return other != this && other->Node::contains(there) &&
               other->DistanceFromAxis(there) < DistanceFromAxis(point);
    };
    return Node::contains(point) &&
           std::ranges::none_of(Scene::FindAll<Stick>(slotParent->parentItem()), isNearer);
}

/// A stick whose board is cleared away must neither land nor be dropped any more.
void Stick::OnDeactivated() {
    Tweens::Kill(this);
    // No longer `Held`, so a release or drag that still arrives is ignored.
    if (state == State::Held) state = State::Flying;
}

void Stick::OnPointerDown(const Pointer&) {
    if (state != State::Resting || Manager().IsInputPaused()) return;
    // Such a stick already counts as a move, so moving it again is allowed even at the limit.
    const bool stickInForeignSlot = slotParent->IsSlotWithNewStick();
    const bool mayMove = stickInForeignSlot ? Manager().CanChangeMove() : Manager().CanMoveStick();
    mayMove ? PickUp() : Refuse();
}

void Stick::OnPressCancelled() {
    if (state != State::Held) return;
    // Forgets the marked slot first, so that the drop takes the stick back to its own.
    HoverOver(nullptr);
    Drop();
}

void Stick::OnDrag(const Pointer& pointer) {
    if (state != State::Held) return;
    SetWorldPosition(Lifted(pointer.position));
    HoverOver(RectOverlap::GetRectByOverlapArea(Manager().AvailableSlots(), this));
}

void Stick::PickUp() {
    GiveTouchFeedback();
    Manager().RegisterStick(true);
    LeaveSlot(State::Held);
    setScale(ScaleMultiplier);
    SetAngle(0);
    SetWorldPosition(Lifted(WorldPosition()));
}

// The manager is not told of a moving stick here, since none changes its slot. The `Flying` state
// turns further presses away until the wiggle, once up and back, has ended.
void Stick::Refuse() {
    Manager().WiggleAnimation();
    LeaveSlot(State::Flying);
    Tweens::MoveY(this, AnchoredY() + WiggleOyDistance, Motion::StickErrorDuration, Motion::StickEase)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([this] { EnterSlot(); });
}

void Stick::HoverOver(StickSlot* slot) {
    if (slot == intersectionSlot) return;
    if (intersectionSlot) intersectionSlot->UpdatePreviewColor(false);
    if (slot) slot->UpdatePreviewColor(true);
    intersectionSlot = slot;
}

void Stick::Drop() {
    if (state != State::Held) return;
    state = State::Flying;
    setScale(1);
    if (intersectionSlot) {
        // The old slot must be freed before `slotParent` is replaced. A drop over no slot skips
        // this, and the slot stays occupied throughout.
        slotParent->UpdateOccupation(false);
        slotParent = std::exchange(intersectionSlot, nullptr);
    }

    Tweens::Rotate(this, AngleInSlot(), Motion::StickRotationDuration, Motion::StickEase)
        .SetDelay(Motion::StickRotationDelay);
    Tweens::Move(this, AnchoredPositionOver(slotParent), Motion::StickMoveDuration, Motion::StickEase)
        .OnComplete([this] { Land(); });
}

void Stick::Land() {
    EnterSlot();
    // The movement ends before the slot reports, because the report makes the manager judge the
    // board, and it skips that while a stick is moving.
    Manager().RegisterStick(false);
    slotParent->UpdateOccupation(true);
    Graphic::SetColor(head, slotParent->IsSlotWithNewStick() ? ThemeColor::MainColor() : headColor);
}

void Stick::LeaveSlot(State newState) {
    state = newState;
    MoveUnder(Scene::FindAbove<SticksContainer>(slotParent)->DragLayer());
}

void Stick::EnterSlot() {
    state = State::Resting;
    MoveUnder(slotParent);
    SetAnchoredPosition({0, 0});
    SetAngle(AngleInSlot());
}

// Searches from the slot, as the stick itself may hang in the drag layer. The slot must sit below
// a manager, for the result is used unchecked.
ISticksManager& Stick::Manager() const { return *Scene::FindAbove<ISticksManager>(slotParent); }

double Stick::AngleInSlot() const { return slotParent->IsSlotHorizontal() ? HorizontalAngle : 0; }
