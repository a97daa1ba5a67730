#pragma once

#include "framework/Singleton.h"

class CoinsButton;

/// The player's one balance of coins. Every change is saved at once and shown on every coins display.
class CoinsWallet : public Singleton<CoinsWallet> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// After a launch that could not read the balance, these first read it again.
    bool CanRemoveCoins(int value);
    /// Takes nothing, and answers false, when the balance does not cover the amount.
    bool TryRemoveCoins(int amount);
    void AddCoins(int amount) { UpdateCoins(amount); }

    /// Coins won but not yet taken are saved as they are won: a game killed before they are taken pays them
    /// at its next launch.
    void Owe(int amount);
    /// Pays coins that were owed, `multiplier` times, in the same write that takes them off what is owed.
    void PayOwed(int amount, int multiplier);
    /// Pays, with its toast, what a run that was ended before it paid owes, once the wallet can read it.
    void PayOwedFromBefore();

protected:
    void OnCreated() override;

private:
    void LoadCoinsData();
    /// While the balance could not be read, `coins` holds only this run's coins, and they are added to the
    /// saved balance once it can be read.
    void ReadSavedBalanceAgain();
    void UpdateCoins(int value, int owedChange = 0);
    void ShowBalance();

    int coins = 0;
    int owed = 0;
    /// What this run owes of `owed`: the rest is owed by a run that was ended before it paid.
    int owedThisRun = 0;
    bool isOwedFromBeforePaid = false;
    QList<CoinsButton*> coinsButtons;
};

/// Pays a reward into the wallet, with the toast that says so.
void GrantCoins(int amount);
/// Pays coins that were owed, `multiplier` times, with the toast that says so.
void GrantOwedCoins(int amount, int multiplier);

/// Opens the get-more-coins popup.
void OfferMoreCoins();

/// Takes the price from the wallet, or else offers more coins. Answers whether it was paid.
bool PayOrOfferCoins(int price);
