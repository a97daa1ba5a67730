#pragma once

#include "shell/navigation/NavigationManager.h"
#include "shell/popups/PopupManager.h"

/// The guard at the top of most handlers: what the player asks for during a transition is dropped.
inline bool IsPageOrPopupAnimating() {
    return NavigationManager::Instance().IsAnimating() || PopupManager::Instance().IsAnimating();
}
