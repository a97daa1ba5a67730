#include "pages/roulette/RoulettePage.h"

#include "economy/CoinsWallet.h"
#include "engine/Graphic.h"
#include "framework/save/SaneCount.h"
#include "framework/save/Saves.h"
#include "framework/services/AnalyticsServices.h"
#include "framework/services/AudioManager.h"
#include "framework/utility/DelayedActions.h"
#include "framework/utility/TimeUtility.h"
#include "shell/InputGuard.h"
#include "shell/notices/AlertsManager.h"
#include "shell/notices/BadgeManager.h"

namespace {

namespace Roulette = SavingData::RouletteData;

/// Between the wheel's stop and the popup that pays it.
constexpr Seconds RewardPopupDelay = 0.5;

BadgeManager& Badges() { return BadgeManager::Instance(); }

/// The spin is spent and saved by now, so a popup that happens to be moving must not cost the player its
/// reward: the reward popup waits for it. Navigation stays locked until the reward is offered.
void OfferReward() {
    PopupManager& popups = PopupManager::Instance();
    if (!popups.TryOpen(Popup::RouletteReward) && popups.IsAnimating()) {
        return DelayedActions::DelayUntilFalse(OfferReward, [&popups] { return popups.IsAnimating(); });
    }
    NavigationManager::Instance().EnableNavigation();
}

} // namespace

void RoulettePage::Button_FreeSpin() {
    // An ad that has closed pays its spin a moment later; until then a second tap must not spin again.
    if (NavigationManager::Instance().IsAnimating() || AdsManager::Instance().IsAdUnderWay()) return;

    if (freeSpins > 0) {
        --freeSpins;
        SpinRoulette([this] { SaveFreeSpins(); });
    } else if (adSpins > 0) {
        AdsManager::Instance().ShowRewardedAd(AdPlacementName::RouletteSpin, [this] {
            if (adSpins <= 0) return;
            --adSpins;
            if (IsActive() && !NavigationManager::Instance().IsAnimating()) {
                return SpinRoulette([this] { SaveAdSpins(); });
            }
            // The player left the wheel while the reward was on its way: the watched ad's spin waits for
            // them as a free one.
            ++freeSpins;
            SaveAdSpins();
            SaveFreeSpins();
        });
    } else {
        AlertsManager::Instance().ShowAlert(AlertType::Information, AlertTitle::NoSpinsAvailable,
                                            AlertDescription::ComeBackInFewHours);
    }
}

void RoulettePage::AddFreeSpins(int value) {
    if (freeSpins >= maxFreeSpins) return;
    value = std::min(value, maxFreeSpins - freeSpins);
    freeSpins += value;
    Badges().IncreaseNotifications(BadgeName::Roulette, value);
    SaveFreeSpins();
}

void RoulettePage::AwakeInit() { instance = this; }

void RoulettePage::StartInit() {
    Saves::TryLoad(Roulette::FileName, Roulette::FreeSpinsKey, freeSpins);
    freeSpins = SaneCount(freeSpins);
    Saves::TryLoad(Roulette::FileName, Roulette::LastAdSpinDateKey, lastAdSpinDate);
    // Left damaged, the stamp would read as now at every start, and no ad spin would ever come back.
    if (TimeUtility::RepairTimestamp(lastAdSpinDate))
        Saves::TrySave(Roulette::FileName, Roulette::LastAdSpinDateKey, lastAdSpinDate);
    RefillAdSpins();
    freeRoulette->Initialise();
    Badges().IncreaseNotifications(BadgeName::Roulette, freeSpins + adSpins);
}

void RoulettePage::OnActivated() {
    PageData::OnActivated();
    UpdateVisualData(true);
}

void RoulettePage::SpinRoulette(Action completion) {
    NavigationManager::Instance().DisableNavigation();
    AudioManager::Instance().PlaySound(SoundName::Roulette);
    Badges().DecreaseNotifications(BadgeName::Roulette, 1);
    UpdateVisualData(false);
    freeRoulette->SpinRoulette([this, completion](int value) {
        completion();
        // Owed with the spin spent, so that a game killed before the reward is taken pays it at its next
        // launch.
        CoinsWallet::Instance().Owe(value);
        OnRouletteSpinCompleted(value);
    });
}

void RoulettePage::OnRouletteSpinCompleted(int value) {
    AudioManager::Instance().StopSound(SoundName::Roulette);
    currentReward = value;
    AnalyticsServices::SendEvent("RouletteSpin", {{"RouletteType", QString("Free")}, {"Reward", value}});
    DelayedActions::DelayAction(OfferReward, RewardPopupDelay);
}

void RoulettePage::RefillAdSpins() {
    // Ad spins that cannot be read may have been used up: none are offered until they can be read.
    if (Saves::IsUnread(Roulette::FileName, Roulette::LastAdSpinDateKey)) {
        adSpins = 0;
        return;
    }
    if (lastAdSpinDate.isEmpty()) {
        adSpins = defaultAdSpins;
        return;
    }
    Saves::TryLoad(Roulette::FileName, Roulette::AdSpinsKey, adSpins);
    adSpins = SaneCount(adSpins);
    if (adSpins < maximumAdSpins) {
        const int hours = TimeUtility::HoursDifference(TimeUtility::ParseDateTime(lastAdSpinDate, true),
                                                       TimeUtility::UtcNow());
        if (hours >= adSpinsResetHours) {
            adSpins = std::min(maximumAdSpins, adSpins + hours / adSpinsResetHours);
            Saves::TrySave(Roulette::FileName, Roulette::AdSpinsKey, adSpins);
        }
    }
    adSpins = std::min(adSpins, maximumAdSpins);
}

void RoulettePage::UpdateVisualData(bool withTotal) {
    freeRoulette->UpdateVisualData(freeSpins, adSpins, withTotal);
}

void RoulettePage::SaveFreeSpins() const {
    // A run that could not read them counted them from zero, and what it counted is added to them.
    Saves::GuardedAgainstFileErrors(
        [this] { Saves::Save(Roulette::FileName, Roulette::FreeSpinsKey, freeSpins, Merge::Add); });
}

void RoulettePage::SaveAdSpins() {
    lastAdSpinDate = TimeUtility::NowAsSaveText();
    Saves::GuardedAgainstFileErrors([this] {
        Saves::Save(Roulette::FileName,
                    {{Roulette::AdSpinsKey, adSpins}, {Roulette::LastAdSpinDateKey, lastAdSpinDate}});
    });
}

void RoulettePopup::OnActivated() {
    PopupData::OnActivated();
    currentReward = RoulettePage::Instance()->CurrentRewardValue();
    Graphic::SetNumber(rewardTextValue, currentReward);
    claim->Offer([this, reward = currentReward](int multiplier) {
        GrantOwedCoins(reward, multiplier);
        Close();
    });
}
