#include "gameplay/help/SkipConfirmationPopup.h"

#include "economy/MonetizationManager.h"
#include "engine/Graphic.h"
#include "gameplay/help/HelpButtons.h"
#include "shell/InputGuard.h"

void SkipConfirmationPopup::Setup() {
    yesButton->AssignClickEvent([this] {
        // Paid only once the popup has closed: a piece still in flight may solve the puzzle until then.
        if (!IsPageOrPopupAnimating()) Close(SkipButton::BuySkip);
    });
}

void SkipConfirmationPopup::OnActivated() {
    PopupData::OnActivated();
    Graphic::SetNumber(priceText, MonetizationManager::Instance().SkipPrice());
}
