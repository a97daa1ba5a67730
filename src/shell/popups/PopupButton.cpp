#include "shell/popups/PopupButton.h"

#include "shell/InputGuard.h"

void PopupButton::OnClickAction() {
    // Comes before the base call, so an ignored click skips that too.
    if (IsPageOrPopupAnimating()) return;
    CustomClickAnimation::OnClickAction();
    PopupManager::Instance().TryOpen(targetPopup);
}
