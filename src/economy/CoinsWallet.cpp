#include "economy/CoinsWallet.h"

#include "economy/CoinsButton.h"
#include "framework/PlatformDataSo.h"
#include "framework/save/Saves.h"
#include "shell/notices/AlertsManager.h"
#include "shell/popups/PopupManager.h"

using SavingData::ShopData::CoinsKey;
using SavingData::ShopData::FileName;

bool CoinsWallet::TryRemoveCoins(int amount) {
    if (!CanRemoveCoins(amount)) return false;
    UpdateCoins(-amount);
    return true;
}

void CoinsWallet::OnCreated() {
    Singleton::OnCreated();
    LoadCoinsData();
    coinsButtons = Scene::FindAll<CoinsButton>();
    for (CoinsButton* button : coinsButtons) button->Initialise(coins);
}

void CoinsWallet::LoadCoinsData() {
    Saves::TryLoad(FileName, CoinsKey, coins, PlatformDataSo::Release().defaultCoins);
    coins = std::max(coins, 0);
}

void CoinsWallet::UpdateCoins(int value) {
    const qint64 balance = qint64{coins} + value;
    if (balance < 0) return;

    coins = static_cast<int>(std::min<qint64>(balance, std::numeric_limits<int>::max()));
    Saves::TrySave(FileName, CoinsKey, coins);
    for (CoinsButton* button : coinsButtons) button->UpdateValue(coins);
}

void GrantCoins(int amount) {
    CoinsWallet::Instance().AddCoins(amount);
    AlertsManager::Instance().ShowAlert(AlertType::Success, AlertTitle::RewardGranted, {}, amount);
}

void OfferMoreCoins() { PopupManager::Instance().TryOpen(Popup::GetMoreCoins); }

bool PayOrOfferCoins(int price) {
    if (CoinsWallet::Instance().TryRemoveCoins(price)) return true;
    OfferMoreCoins();
    return false;
}
