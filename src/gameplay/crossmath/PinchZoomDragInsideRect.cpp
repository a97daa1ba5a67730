#include "gameplay/crossmath/PinchZoomDragInsideRect.h"

#include "engine/Tweens.h"
#include "shell/navigation/NavigationManager.h"
#include "shell/popups/PopupManager.h"

namespace {

constexpr double MinSize = 1;
/// For each screen pixel that the fingers move apart.
constexpr double ZoomPerPixel = 0.005;
constexpr double PanThreshold = 20;
/// How far the content's edge may come inside the viewport's.
constexpr double Margin = 10;
constexpr Seconds ZoomDuration = 0.3;
constexpr Ease ZoomEase = Ease::InOutCubic;

/// Enough to make the cells of each difficulty's grid comfortably large.
const std::map<PuzzleDifficulty, double> MaxSizeByDifficulties{{PuzzleDifficulty::Easy, 1.3},
                                                               {PuzzleDifficulty::Medium, 1.5},
                                                               {PuzzleDifficulty::Hard, 1.7},
                                                               {PuzzleDifficulty::Expert, 1.9}};

bool IsAnyPopupActive() {
    return std::ranges::any_of(Scene::FindAll<PopupData>(&PopupManager::Instance()), &Node::IsActive);
}

} // namespace

bool PinchZoomDragInsideRect::IsPan(QPointF delta) { return QLineF({}, delta).length() >= PanThreshold; }

void PinchZoomDragInsideRect::Initialise(ICrossMathManager& newManager, PuzzleDifficulty puzzleDifficulty) {
    manager = &newManager;
    difficulty = puzzleDifficulty;
}

void PinchZoomDragInsideRect::ZoomButton() {
    if (!AcceptsInput()) return;
    // A board that was pinched back to its size may still sit off centre, and is only centred then.
    const bool isAtRest = !IsZoomed() && AnchoredPosition() == QPointF();
    Tweens::Scale(this, isAtRest ? MaxSize() : MinSize, ZoomDuration, ZoomEase);
    Tweens::Move(this, {0, 0}, ZoomDuration, ZoomEase).OnComplete(manager->LockInput());
}

void PinchZoomDragInsideRect::OnActivated() {
    setScale(MinSize);
    SetAnchoredPosition({0, 0});
    ListenWhileActive(PointerInput::OnTouchesChanged, this, &PinchZoomDragInsideRect::OnTouchesChanged);
}

void PinchZoomDragInsideRect::OnDeactivated() { Tweens::Kill(this); }

bool PinchZoomDragInsideRect::AcceptsInput() const {
    // Touches are heard wherever they land, also on a popup that covers the board.
    return manager && manager->CanPerformInteractions() && !IsAnyPopupActive();
}

bool PinchZoomDragInsideRect::IsZoomed() const { return !qFuzzyCompare(scale(), MinSize); }

double PinchZoomDragInsideRect::MaxSize() const { return MaxSizeByDifficulties.at(difficulty); }

bool PinchZoomDragInsideRect::IsInsideRect(const Pointer& touch) const {
    return Scene::WorldRect(parentItem()).contains(touch.position);
}

void PinchZoomDragInsideRect::OnTouchesChanged(const QList<Pointer>& touches) {
    const bool areOnBoard = AcceptsInput() && std::ranges::all_of(touches, [this](const Pointer& touch) {
                                return IsInsideRect(touch);
                            });
    const qsizetype fingers = areOnBoard ? touches.size() : 0;

    // A gesture that was interrupted starts afresh from where the fingers are, or the content would jump.
    const bool hasNewFinger = std::ranges::count(touches, TouchPhase::Began, &Pointer::phase) > 0;
    if (hasNewFinger || fingers != 1) initialTouchPosition.reset();
    if (hasNewFinger || fingers != 2) pinchStart.reset();

    if (fingers == 1) Pan(touches[0].position);
    if (fingers == 2) {
        const bool haveBothMoved = std::ranges::count(touches, TouchPhase::Moved, &Pointer::phase) == 2;
        Pinch(QLineF(touches[0].position, touches[1].position).length(), haveBothMoved);
    }
}

void PinchZoomDragInsideRect::Pinch(double distance, bool haveBothMoved) {
    if (!pinchStart) pinchStart = {distance, scale()};
    // A finger that rests, say a thumb that holds the phone, makes no pinch of the other's moves.
    if (!haveBothMoved) return;
    setScale(
        std::clamp(pinchStart->scale + (distance - pinchStart->distance) * ZoomPerPixel, MinSize, MaxSize()));
    MoveWithinViewport(AnchoredPosition());
}

void PinchZoomDragInsideRect::Pan(QPointF position) {
    if (!initialTouchPosition) initialTouchPosition = position;
    const QPointF delta = position - *initialTouchPosition;
    if (!IsZoomed() || !IsPan(delta)) return;

    initialTouchPosition = position;
    const NavigationManager& navigation = NavigationManager::Instance();
    MoveWithinViewport(AnchoredPosition() + QPointF(delta.x() * navigation.PixelsToUnitsWidthMultiplier(),
                                                    delta.y() * navigation.PixelsToUnitsHeightMultiplier()));
}

void PinchZoomDragInsideRect::MoveWithinViewport(QPointF position) {
    const QSizeF reach = size() * (scale() - 1) / 2 + QSizeF(Margin, Margin);
    SetAnchoredPosition({std::clamp(position.x(), -reach.width(), reach.width()),
                         std::clamp(position.y(), -reach.height(), reach.height())});
}
