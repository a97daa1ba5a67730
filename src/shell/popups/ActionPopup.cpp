/*
 * Ties the button to `OnAction`, testing for movement at each click.
 */
#include "shell/popups/ActionPopup.h"

#include "shell/InputGuard.h"

void ActionPopup::Setup() {
    actionButton->AssignClickEvent([this] {
        if (!IsPageOrPopupAnimating()) OnAction();
    });
}
