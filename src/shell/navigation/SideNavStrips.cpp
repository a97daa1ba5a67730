/*
 * Lets the side menu follow a finger on either of two strips. An accepted drag marks the
 * navigation busy, moves the menu in canvas units, and ends by asking the menu to open, close or
 * cancel.
 */
#include "shell/navigation/SideNavStrips.h"

#include "shell/navigation/NavigationManager.h"

namespace {

/// Opening: where the finger must let go, in screen pixels. Closing: how far it must have moved, in units.
constexpr double SwipeThreshold = 200;

// The strip must have a menu above it, since the result is dereferenced as it is.
SideNavigation& MenuOf(Node* strip) { return *Scene::FindAbove<SideNavigation>(strip); }

// A canvas 1080 units wide on a screen of 540 pixels turns 50 pixels into 100 units.
double ToUnits(double pixels) {
    return pixels * NavigationManager::Instance().PixelsToUnitsWidthMultiplier();
}

// Negative when the finger has moved right.
double LeftwardDistance(const Pointer& pointer) {
    return ToUnits(pointer.pressPosition.x() - pointer.position.x());
}

bool TryBeginDrag() {
    if (NavigationManager::Instance().IsAnimating()) return false;
    NavigationManager::Instance().BeginTransition();
    return true;
}

} // namespace

bool OpenSideNav::OnBeginDrag(const Pointer& pointer) {
    // The position is tested first because TryBeginDrag already marks the navigation busy, and a
    // drag refused after that would never release it.
    if (pointer.pressPosition.x() < 0 || !TryBeginDrag()) return false;
    MenuOf(this).SetDataPanel(true);
    return true;
}

void OpenSideNav::OnDrag(const Pointer& pointer) {
    SideNavigation& menu = MenuOf(this);
    menu.DragSideNavigation(std::clamp(ToUnits(pointer.position.x()), 0.0, menu.width()));
}

void OpenSideNav::OnEndDrag(const Pointer& pointer) {
    pointer.position.x() < SwipeThreshold ? OnDragCancelled() : MenuOf(this).OpenSideNav(true);
}

void OpenSideNav::OnDragCancelled() { MenuOf(this).CancelDrag(true); }

bool CloseSideNav::OnBeginDrag(const Pointer& pointer) {
    return pointer.pressPosition.x() >= 0 && TryBeginDrag();
}

void CloseSideNav::OnDrag(const Pointer& pointer) {
    SideNavigation& menu = MenuOf(this);
    // With a menu of 600, a move of 150 units to the left gives 450. A move to the right keeps
    // 600.
    if (pointer.position.x() >= 0)
        menu.DragSideNavigation(menu.width() - std::max(0.0, LeftwardDistance(pointer)));
}

void CloseSideNav::OnEndDrag(const Pointer& pointer) {
    // Measured in units: at 2 units to a pixel, 100 pixels are enough to close.
    LeftwardDistance(pointer) < SwipeThreshold ? OnDragCancelled() : MenuOf(this).CloseSideNav(true, false);
}

void CloseSideNav::OnDragCancelled() { MenuOf(this).CancelDrag(false); }
