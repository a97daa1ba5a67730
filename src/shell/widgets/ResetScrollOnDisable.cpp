/*
 * Jumps to the first cell on deactivation, and throws if the list is unset or already destroyed.
 */
#include "shell/widgets/ResetScrollOnDisable.h"

void ResetScrollOnDisable::OnDeactivated() {
    if (!scrollContent) throw std::logic_error("ResetScrollOnDisable has no scrollContent");
    scrollContent->JumpTo(0, 0);
}
