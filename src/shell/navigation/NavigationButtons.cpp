/*
 * Turns clicks into moves through the navigation manager.
 */
#include "shell/navigation/NavigationButtons.h"

#include "shell/navigation/NavigationManager.h"

void NavigationButton::OnClickAction() {
    // Checked before the base handler, so that a click during a transition skips it too.
    if (NavigationManager::Instance().IsAnimating()) return;
    CustomClickAnimation::OnClickAction();
    NavigationManager::Instance().MoveTo(targetPage, sideNavButton);
}

void BackArrow::OnClickAction() {
    HasDesignerHandler() ? CustomClickAnimation::OnClickAction() : NavigationManager::Instance().MoveBack();
}
