/*
 * Guards the hint and skip buttons: a click counts only while a puzzle is in play and no page or
 * popup is animating. The wallet then decides between going ahead and offering coins.
 */
#include "gameplay/help/HelpButtons.h"

#include "economy/CoinsWallet.h"
#include "economy/MonetizationManager.h"
#include "engine/Graphic.h"
#include "framework/GlobalEvents.h"
#include "framework/player/GameOptions.h"
#include "gameplay/PlayManager.h"
#include "shell/InputGuard.h"

namespace {

int HintPrice() { return MonetizationManager::Instance().HintPrice(); }

int SkipPrice() { return MonetizationManager::Instance().SkipPrice(); }

bool CanHelpNow() { return !IsPageOrPopupAnimating() && PlayManager::IsAnyPuzzleInPlay(); }

void KeepPriceShown(QQuickItem* priceText, int (*price)()) {
    // The price is read again at each puzzle display, so the label follows a changed price.
    GlobalEvents::GamePlay::OnPuzzleDisplayed.Subscribe(priceText,
                                                        [=] { Graphic::SetNumber(priceText, price()); });
}

} // namespace

void HintButton::OnCreated() {
    if (priceText) KeepPriceShown(priceText, HintPrice);
}

void HintButton::OnClickAction() {
    if (!CanHelpNow()) return;
    if (!priceText) {
        PopupManager::Instance().TryOpen(Popup::NeedHelp);
    } else if (CoinsWallet::Instance().CanRemoveCoins(HintPrice())) {
        // Only the balance has been checked so far; no coins are taken here.
        CustomClickAnimation::OnClickAction();
    } else {
        OfferMoreCoins();
    }
}

void SkipButton::BuySkip() {
    // The puzzle is checked before paying, so no coins go if it has ended, and the skip is
    // announced only once paid.
    if (PlayManager::IsAnyPuzzleInPlay() && PayOrOfferCoins(SkipPrice()))
        GlobalEvents::GamePlay::SkipConfirmed();
}

void SkipButton::OnCreated() { KeepPriceShown(priceText, SkipPrice); }

void SkipButton::OnClickAction() {
    if (!CanHelpNow()) return;
    const bool asksFirst = GameOptions::IsOptionEnabled(Option::SkipConfirmation);
    // With too few coins the question is left out, and BuySkip goes straight to the coin offer.
    if (asksFirst && CoinsWallet::Instance().CanRemoveCoins(SkipPrice())) {
        PopupManager::Instance().TryOpen(Popup::SkipConfirmation);
    } else {
        BuySkip();
    }
}
