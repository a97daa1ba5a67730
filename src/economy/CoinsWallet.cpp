#include "economy/CoinsWallet.h"

#include "economy/CoinsButton.h"
#include "engine/Stage.h"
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
    // The last chances to bring this run's coins home, should the file be readable again by then.
    Stage::OnApplicationPause.Subscribe(this, [this](bool isPaused) {
        if (isPaused && !isSavedBalanceRead) ReadSavedBalanceAgain();
    });
    Stage::OnApplicationQuit.Subscribe(this, [this] {
        if (!isSavedBalanceRead) ReadSavedBalanceAgain();
    });
}

namespace {

int Sum(int balance, qint64 change) {
    return static_cast<int>(std::min<qint64>(balance + change, std::numeric_limits<int>::max()));
}

} // namespace

// A balance that is damaged or of the wrong type is lost anyway and counts as read: the run starts it again.
// Only one whose file could not be read is still there to come back to.
void CoinsWallet::LoadCoinsData() {
    Saves::TryLoad(FileName, CoinsKey, coins, PlatformDataSo::Release().defaultCoins);
    isSavedBalanceRead = !Saves::IsUnread(FileName, CoinsKey);
    coins = std::max(coins, 0);
}

void CoinsWallet::ReadSavedBalanceAgain() {
    int saved = 0;
    Saves::TryLoad(FileName, CoinsKey, saved, PlatformDataSo::Release().defaultCoins);
    if (Saves::IsUnread(FileName, CoinsKey)) return;
    isSavedBalanceRead = true;
    coins = Sum(std::max(saved, 0), coins);
    Saves::TrySave(FileName, CoinsKey, coins);
    ShowBalance();
}

void CoinsWallet::UpdateCoins(int value) {
    if (!isSavedBalanceRead) ReadSavedBalanceAgain();
    if (qint64{coins} + value < 0) return;

    coins = Sum(coins, value);
    if (isSavedBalanceRead) Saves::TrySave(FileName, CoinsKey, coins);
    ShowBalance();
}

void CoinsWallet::ShowBalance() {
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
