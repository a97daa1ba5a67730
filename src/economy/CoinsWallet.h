#pragma once

#include "framework/Singleton.h"

class CoinsButton;

/// The player's one balance of coins. Every change is saved at once and shown on every coins display.
class CoinsWallet : public Singleton<CoinsWallet> {
    Q_OBJECT
    QML_ELEMENT

public:
    bool CanRemoveCoins(int value) const { return coins >= value; }
    /// Takes nothing, and answers false, when the balance does not cover the amount.
    bool TryRemoveCoins(int amount);
    void AddCoins(int amount) { UpdateCoins(amount); }

protected:
    void OnCreated() override;

private:
    void LoadCoinsData();
    /// After a failed load: adds the saved balance to what this run has earned and spent, once it can be
    /// read.
    void ReadSavedBalanceAgain();
    void UpdateCoins(int value);
    void ShowBalance();

    int coins = 0;
    /// Until then, `coins` holds only this run's changes, and nothing is written over the saved balance.
    bool isSavedBalanceRead = false;
    QList<CoinsButton*> coinsButtons;
};

/// Pays a reward into the wallet, with the toast that says so.
void GrantCoins(int amount);

/// Opens the get-more-coins popup.
void OfferMoreCoins();

/// Takes the price from the wallet, or else offers more coins. Answers whether it was paid.
bool PayOrOfferCoins(int price);
