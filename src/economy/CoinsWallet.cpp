#include "economy/CoinsWallet.h"

#include "economy/CoinsButton.h"
#include "engine/Stage.h"
#include "framework/PlatformDataSo.h"
#include "framework/save/Saves.h"
#include "shell/notices/AlertsManager.h"
#include "shell/popups/PopupManager.h"

using SavingData::ShopData::CoinsKey;
using SavingData::ShopData::FileName;
using SavingData::ShopData::OwedCoinsKey;

bool CoinsWallet::CanRemoveCoins(int value) {
    if (Saves::IsUnread(FileName, CoinsKey)) ReadSavedBalanceAgain();
    return coins >= value;
}

bool CoinsWallet::TryRemoveCoins(int amount) {
    if (!CanRemoveCoins(amount)) return false;
    UpdateCoins(-amount);
    return true;
}

void CoinsWallet::Owe(int amount) { UpdateCoins(0, amount); }

void CoinsWallet::PayOwed(int amount, int multiplier) { UpdateCoins(amount * multiplier, -amount); }

void CoinsWallet::OnCreated() {
    Singleton::OnCreated();
    LoadCoinsData();
    coinsButtons = Scene::FindAll<CoinsButton>();
    for (CoinsButton* button : coinsButtons) button->Initialise(coins);
    // A pause is a chance to show the whole balance again, should the file be readable by then.
    Stage::OnApplicationPause.Subscribe(this, [this](bool isPaused) {
        if (isPaused && Saves::IsUnread(FileName, CoinsKey)) ReadSavedBalanceAgain();
    });
}

// A balance that is damaged or of the wrong type is lost anyway, and the run starts it again. Only one whose
// file could not be read is still there to come back to.
void CoinsWallet::LoadCoinsData() {
    Saves::TryLoad(FileName, CoinsKey, coins, PlatformDataSo::Release().defaultCoins);
    Saves::TryLoad(FileName, OwedCoinsKey, owed);
    coins = std::max(coins, 0);
    owed = std::max(owed, 0);
}

void CoinsWallet::ReadSavedBalanceAgain() {
    LoadCoinsData();
    ShowBalance();
}

void CoinsWallet::PayOwedFromBefore() {
    // Until the file can be read, what it owes is not known.
    if (isOwedFromBeforePaid || Saves::IsUnread(FileName, OwedCoinsKey)) return;
    isOwedFromBeforePaid = true;
    const int fromBefore = owed - owedThisRun;
    if (fromBefore <= 0) return;
    owedThisRun += fromBefore;
    GrantOwedCoins(fromBefore, 1);
}

void CoinsWallet::UpdateCoins(int value, int owedChange) {
    if (Saves::IsUnread(FileName, CoinsKey)) ReadSavedBalanceAgain();
    if (qint64{coins} + value < 0) return;

    coins = static_cast<int>(std::min<qint64>(qint64{coins} + value, std::numeric_limits<int>::max()));
    owed = std::max(0, owed + owedChange);
    owedThisRun += owedChange;
    // A run that could not read them counted both from zero, and what it counted is added to them.
    Saves::Guarded(Saves::SaveFailed, [this] {
        Saves::Save(FileName, {{CoinsKey, coins, Merge::Add}, {OwedCoinsKey, owed, Merge::Add}});
    });
    ShowBalance();
}

void CoinsWallet::ShowBalance() {
    for (CoinsButton* button : coinsButtons) button->UpdateValue(coins);
}

void GrantCoins(int amount) {
    CoinsWallet::Instance().AddCoins(amount);
    AlertsManager::Instance().ShowAlert(AlertType::Success, AlertTitle::RewardGranted, {}, amount);
}

void GrantOwedCoins(int amount, int multiplier) {
    CoinsWallet::Instance().PayOwed(amount, multiplier);
    AlertsManager::Instance().ShowAlert(AlertType::Success, AlertTitle::RewardGranted, {},
                                        amount * multiplier);
}

void OfferMoreCoins() { PopupManager::Instance().TryOpen(Popup::GetMoreCoins); }

bool PayOrOfferCoins(int price) {
    if (CoinsWallet::Instance().TryRemoveCoins(price)) return true;
    OfferMoreCoins();
    return false;
}
